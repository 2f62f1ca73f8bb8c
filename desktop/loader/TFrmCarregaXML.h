#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/common/JanelaDeExecucao.h"
#include "desktop/common/TelaDeEsperaQt.h"
#include "loader/CarregaXml.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace audesp {
class TDM;
}

// The window "Carregar XML das Entidades": loads one monthly document (registrations, trial
// balance or current accounts) of one entity of the town into the database, or deletes such a
// load, through the loader engine (CarregaXml). Modal; opened by the monthly window (normal mode),
// by the one-entity resend window (registrations only) and by the monthly run (the previous
// exercise's final closing of the current accounts), each time shown on its own (exibeModal). A
// Confirmar is the window's run, which cannot be cancelled: while it works the window takes no input,
// so nothing re-enters it, and closing it says to wait for its end.
class TFrmCarregaXML : public JanelaDeExecucao {
    Q_OBJECT
public:
    // What closing the window says while a Confirmar works.
    static constexpr const char* AguardeACarga =
        "A operação com os registros do XML está em andamento e não pode ser interrompida! Aguarde o seu "
        "término para fechar a janela.";

    TFrmCarregaXML(audesp::TDM& dm, audesp::carga::ModoCarga modo = audesp::carga::ModoCarga::Normal,
                   QWidget* parent = nullptr);
    ~TFrmCarregaXML() override;

    audesp::carga::CarregaXml& carga() { return *carga_; }
    TelaDeEsperaQt& tela() { return tela_; }

    // The callers' switches (set from the mode).
    bool XMLANTERIOR = false;
    std::string CADASTRO;
    std::string OPERACAO;

    // --- the handlers ---
    void FormShow();
    void btnincluirClick();
    void BtnExcluirClick();
    void LocEmpresaClick();
    void EdtEntidadeExit();
    void ArqRefChange();
    void MesRefChange();
    void btnlocalClick();
    void BtnOkClick();
    void BtnCancelClick();
    void StatusXML(const std::string& Entidade);

    // The picture index a month glyph shows: 0 at start, 1 not loaded, 2 loaded.
    int imagemDoMes(int mes) const { return imagens_[static_cast<std::size_t>(mes - 1)]; }

    // The entity lookup (TFrmPesquisaEmpresa) and the file dialog; tests replace them.
    std::function<std::optional<audesp::carga::EntidadeDaCarga>()> pesquisaEntidade;
    std::function<QString()> escolheArquivoXml;

    QLabel* PnTitulo;
    QPushButton* BtnIncluir;
    QPushButton* BtnExcluir;
    QComboBox* ArqRef;
    QComboBox* MesRef;
    QLineEdit* EdtEntidade;
    QToolButton* LocEmpresa;
    QLabel* LblEntidade;
    QLineEdit* EdtLocal;
    QToolButton* btnlocal;
    QPlainTextEdit* MemoXml;
    QFrame* PMeses;
    QLabel* LBL;
    std::array<QToolButton*, 14> Mes{};
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void montaEscolhas();
    void montaMeses();
    void montaBotoes();
    void ociosa();
    void habilitaEscolhas(bool incluir);
    void mostraImagem(int mes, int imagem);
    void mostraTexto(const std::string& texto);
    void focaControle(audesp::carga::Controle controle);
    audesp::carga::EscolhaDaCarga escolha() const;

    TelaDeEsperaQt tela_;
    std::unique_ptr<audesp::carga::CarregaXml> carga_;
    std::array<int, 14> imagens_{};
};
