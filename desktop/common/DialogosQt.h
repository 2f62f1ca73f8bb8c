#pragma once

#include <QMessageBox>
#include <QString>

#include "settings/Dialogos.h"

class QWidget;

// The session's dialogs as modal message boxes with Portuguese buttons; warnings carry the caption
// "Atenção", and the ...ComTitulo dialogs the caption they are given.
class DialogosQt : public audesp::Dialogos {
public:
    void MostraMensagem(const std::string& texto, audesp::TipoDialogo tipo, audesp::Botoes botoes) override;
    audesp::ResultadoModal Pergunta(const std::string& texto, audesp::TipoDialogo tipo, audesp::Botoes botoes,
                                    audesp::Botao padrao) override;
    // The technical text goes to the box's details, shown by its "Mostrar detalhes..." button.
    void MostraMensagemComDetalhe(const std::string& texto, const std::string& detalhe,
                                  audesp::TipoDialogo tipo) override;
    void MostraAvisoComTitulo(const std::string& titulo, const std::string& texto, audesp::TipoDialogo tipo) override;
    audesp::ResultadoModal PerguntaComTitulo(const std::string& titulo, const std::string& texto,
                                             audesp::TipoDialogo tipo, audesp::Botoes botoes,
                                             audesp::Botao padrao) override;
    // The buttons in the order given, at least 80 wide, with the hand cursor.
    audesp::ResultadoModal PerguntaComRotulos(const std::string& titulo, const std::string& texto,
                                              audesp::TipoDialogo tipo,
                                              const std::vector<audesp::BotaoRotulado>& botoes,
                                              audesp::Botao padrao) override;

    // What a title bar takes beside its caption: the window's icon, its buttons and their margins.
    static constexpr int ReservaDaBarraDeTitulo = 160;
    // The width a window needs for the whole caption on its title bar.
    static int LarguraDoTitulo(const QString& titulo);
    // Widens a window not yet shown that is narrower than LarguraDoTitulo of its caption, within its
    // screen's width (one never sized before takes its layout's size first).
    static void AlargaParaOTitulo(QWidget& janela);
    // The caption of a kind of dialog.
    static QString Titulo(audesp::TipoDialogo tipo);
    // The Portuguese text of a button.
    static QString TextoBotao(audesp::Botao botao);
    // The message box of a dialog, not yet shown (object name "MensagemAudesp"); when shown, it is at
    // least LarguraDoTitulo of its caption wide, whatever caption it was given meanwhile.
    static QMessageBox* CriaCaixa(const std::string& texto, audesp::TipoDialogo tipo, audesp::Botoes botoes,
                                  audesp::Botao padrao, QWidget* pai);
};
