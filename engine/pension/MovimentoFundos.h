#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Decimal.h"
#include "data/TdmBase.h"
#include "dbclient/TClientDataSet.h"
#include "pension/TransacaoDoModulo.h"
#include "pension/VerificacoesFundo.h"

namespace audesp {

// The monthly movements of the investment funds, for the movement window: the list of every
// movement with its fund, the current movement, the field rules and the record operations. Saves and
// deletes run inside TDM::TransacaoGlobal, every applied row is audited with the session's login and
// a refused row is reported through TrataErro; messages go through the module's dialogs.
class MovimentoFundos : public TdmBase {
public:
    explicit MovimentoFundos(TDM& dm);
    ~MovimentoFundos() override;

    // CODMOV, MES, CODFI and the fund's COD_TCE, EMPRESA, NOMEFUNDO and CNPJ, newest first.
    db::TClientDataSet CdsLista;
    // The current movement (every column of TABFUNDOINVESTMOV).
    db::TClientDataSet CdsMov;

    // Opens the list (on the movement `codmov` when given, else its first row) and loads the current
    // movement.
    void AbreLista(std::optional<int> codmov = std::nullopt);
    void CarregaMovimentoAtual();
    bool PosicionaMovimento(int codmov);
    bool EmEdicao() const;
    // "Cód.Audesp :" + COD_TCE + "-" + NOMEFUNDO of the list's current row; empty without one.
    std::string RotuloDaLista() const;

    // What leaving the fund code leads to.
    enum class Regra {
        Inexistente,  // no such fund: the fund lookup opens
        Recusado,     // framing 200 or less, or none: the message was shown, the focus stays
        SemRisco,     // VaR and volatility set to 0 and their edits disabled
        ComRisco,     // both edits enabled
    };
    struct SaidaDoFundo {
        Regra regra = Regra::Inexistente;
        std::string rotulo;  // the fund label, "Cód.Audesp :" + COD_TCE + "-" + NOMEFUNDO
    };
    // The fund code exit: the fund read, its framing rule applied to the current movement.
    SaidaDoFundo SaiDoFundo(int codfi);

    // Inserir: false, with "Efetue o Cadastro de pelo menos um Fundo de Investimento!!!", when the
    // registry holds no fund (the window then opens the registration).
    bool Inclui();
    // Alterar: false, with the warning, when the list is empty.
    bool Altera();
    // The month rule of exercise 2015 (October on); false, with its message, for an earlier month.
    bool MesAceito(std::string_view mes);
    // The VaR range 0.00 to 100.00; false, with its message, outside it.
    bool ValorDeRiscoAceito(const Decimal& valor);

    struct Gravacao {
        bool gravado = false;
        std::optional<FalhaVerificacao> falha;
    };
    // Confirmar: the sixteen checks, then the movement applied in TransacaoGlobal (committed when it
    // was accepted; a refused row stays pending in the open transaction).
    Gravacao Salva();
    void Cancela();
    bool Exclui();

    // Whether the window offers the 2018 reclassification first: exercise 2018 and a fund with
    // RENDAFIXA empty and RENDAFIXA_ANT filled.
    bool PrecisaReenquadrar();
    // Whether the registry holds any fund.
    bool ExisteFundo();

private:
    void abreMovimento(int codmov);

    TransacaoDoModulo transacao_;
};

}  // namespace audesp
