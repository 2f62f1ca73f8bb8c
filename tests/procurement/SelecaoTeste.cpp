/*
 * Builds the small database and the objects that the selection tests work on, over the test
 * database that the base fixture opens. A test stores its bids, contracts and commitments first,
 * through insere, ajusteDeContrato and empenho, and then calls selecao(), which creates the main
 * data module and the selection module on first use. The session is shared: the dialogs are
 * installed on it and the data module receives it, so a question raised during a test reaches the
 * recorder. The inserted rows lean on the fiche, creditor and entities stored by SetUp, and conta
 * and texto read results back over the same connection.
 */
#include "SelecaoTeste.h"

#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

namespace {

// The empty string stands for NULL, so the helpers below can't store an empty text in these
// columns; a record never sent has NULL there.
db::Value TextoOuNulo(const std::string& s) { return s.empty() ? db::Value{} : db::Value{s}; }
// Lot 0 stands for NULL: 0 is stored as NULL, 13 as 13.
db::Value LoteOuNulo(int lote) { return lote ? db::Value{std::int64_t{lote}} : db::Value{}; }

}  // namespace

void SelecaoTeste::SetUp()
{
    BancoDeTeste::SetUp();
    sessao_.KOVA_Login = "TESTE";
    sessao_.KOVA_Usuario = "TESTE";
    plano_ = std::make_unique<BancoPlano>();
    dialogos_ = std::make_unique<InstalaDialogosGravados>(sessao_);
    auto& c = conexao();
    // There is no WHERE: the exercise and the town are set on whatever rows CADCLI already has,
    // and an empty table would stay empty.
    c.execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL DE TESTE', MEXER = '2024', EST = 'SP', EMPRESA = 1");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 6291, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL DE TESTE', 2, 6292, 'S')");
    // Fiche 10 is the one empenho() writes in each commitment, so the two numbers must change
    // together.
    c.execute("INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO) VALUES (1, 10, 1, 'N', '020100')");
    // Creditor 1 is the CODIF given to both contracts and commitments.
    c.execute("INSERT INTO DESFOR (CODIF, NOME, NOMEFOR) VALUES (1, 'Fornecedor Um', 'FORNECEDOR UM')");
}

void SelecaoTeste::TearDown()
{
    // Released from user to used: the selection module is built on the data module, and the data
    // module on the parameters of plano_ and the base. They must all be gone before the base's
    // TearDown, which would otherwise run while the members still exist.
    selecao_.reset();
    dm_.reset();
    dialogos_.reset();
    plano_.reset();
    BancoDeTeste::TearDown();
}

TDM& SelecaoTeste::dm()
{
    // Created on the first call, so rows that a test stores before it are already there when the
    // module starts.
    if (!dm_) {
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_->parametros(), pasta()), sessao_);
    }
    return *dm_;
}

TdmSelecaoLicit& SelecaoTeste::selecao()
{
    if (!selecao_) {
        selecao_ = std::make_unique<TdmSelecaoLicit>(dm());
        // Set only at creation: a test that chooses another entity keeps its choice in later
        // calls.
        selecao_->_empresa = "1";
    }
    return *selecao_;
}

void SelecaoTeste::insere(const Licitacao& l)
{
    auto& c = conexao();
    // One bid can have several entity rows, so CADLIC is written only for the first. Two calls
    // with numlic 5 and entities 1 and 2 give one CADLIC row and two CADLICITACAO rows; the second
    // call's comp and alienacao are ignored.
    if (conta("SELECT COUNT(*) FROM CADLIC WHERE NUMLIC = " + std::to_string(l.numlic)) == 0)
        c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, COMP, CODTCE, ALIENACAO_BENS, VALOR, VALOR1, "
                  "DTENC, DISCR) VALUES (:NUMLIC, :PROCLIC, :EMPRESA, :COMP, :CODTCE, :ALIENACAO, 1000, 50000, "
                  "'2024-03-01', 'AQUISIÇÃO DE MATERIAL ESCOLAR')",
                  db::Params{{"NUMLIC", std::int64_t{l.numlic}},
                             {"PROCLIC", l.proclic},
                             {"EMPRESA", std::int64_t{l.empresa}},
                             {"COMP", l.comp},
                             {"CODTCE", l.codtce ? db::Value{std::int64_t{900000 + l.numlic}} : db::Value{}},
                             {"ALIENACAO", l.alienacao}});
    // The entity row has a court code from another range than its bid, so a test can tell which
    // one was read: numlic 5 with nlicitacao 7 gives 900005 on the bid and 800007 here.
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, PROCLIC, CODTCE, ENVIOU_TCE, LOTEENVIO_TCE) "
              "VALUES (:N, :NUMLIC, :EMPRESA, :PROCLIC, :CODTCE, :ESTADO, :LOTE)",
              db::Params{{"N", std::int64_t{l.nlicitacao}},
                         {"NUMLIC", std::int64_t{l.numlic}},
                         {"EMPRESA", std::int64_t{l.empresa}},
                         {"PROCLIC", l.proclic},
                         {"CODTCE", l.codtce ? db::Value{std::int64_t{800000 + l.nlicitacao}} : db::Value{}},
                         {"ESTADO", TextoOuNulo(l.estado)},
                         {"LOTE", LoteOuNulo(l.lote)}});
}

// NUMLIC of the contract receives nlicitacao, the key of the entity row, and not the numlic of the
// bid. The contract points back to the Ajuste through codajuste.
void SelecaoTeste::ajusteDeContrato(int codajuste, int nlicitacao, const std::string& contrato,
                                    const std::string& enviou, int lote, std::int64_t numajuste)
{
    auto& c = conexao();
    c.execute("INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU, "
              "LOTEENVIO_TCE) VALUES (:C, :NUM, :N, 1, 'C', :E, :L)",
              db::Params{{"C", std::int64_t{codajuste}},
                         {"NUM", numajuste},
                         {"N", std::int64_t{nlicitacao}},
                         {"E", TextoOuNulo(enviou)},
                         {"L", LoteOuNulo(lote)}});
    c.execute("INSERT INTO CONTRATOS (CODIGO, NUMLIC, AJUSTE_AUDESP, EMPRESA, CODIF, VALCON, DTASSI, ANO) VALUES "
              "(:K, :N, :C, 1, 1, 12000, '2024-04-01', '2024')",
              db::Params{{"K", contrato}, {"N", std::int64_t{nlicitacao}}, {"C", std::int64_t{codajuste}}});
}

// PROCLIC is fixed at '000001/24', the default of Licitacao; a bid inserted with another proclic
// won't agree with its commitments.
void SelecaoTeste::empenho(int pkemp, const std::string& contrato, int nlicitacao, const std::string& enviou, int lote,
                           const std::string& tipo, const std::string& termo)
{
    conexao().execute(
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, PROCLIC, "
        "ENVIOU_TCE, LOTEENVIO_TCE, ENVIO_TIPO_TCE, TERMO) VALUES (:P, 10, :NEMPG, '2024-04-02', 3000, 0, 1, :K, :N, "
        "'000001/24', :E, :L, :T, :TERMO)",
        db::Params{{"P", std::int64_t{pkemp}},
                   {"NEMPG", std::to_string(pkemp)},
                   {"K", contrato},
                   {"N", std::int64_t{nlicitacao}},
                   {"E", TextoOuNulo(enviou)},
                   {"L", LoteOuNulo(lote)},
                   {"T", TextoOuNulo(tipo)},
                   {"TERMO", TextoOuNulo(termo)}});
}

// SET TERM makes ^ the terminator, so that the semicolon inside the trigger's body doesn't end the
// CREATE TRIGGER. The names and the message are pasted into the script, so the message can't hold
// a single quote. The exception is created on each call: refusing a second table in the same test
// needs another exception name.
void SelecaoTeste::recusaAtualizacao(const std::string& tabela, const std::string& excecao, const std::string& mensagem)
{
    conexao().executeScript("CREATE EXCEPTION " + excecao + " '" + mensagem +
                            "';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER RECUSA_" +
                            tabela + " FOR " + tabela + " BEFORE UPDATE AS BEGIN EXCEPTION " + excecao +
                            "; END^\n"
                            "SET TERM ; ^\n");
}

std::int64_t SelecaoTeste::conta(const std::string& sql) { return data::inteiroDe(conexao().scalar(sql)); }

std::string SelecaoTeste::texto(const std::string& sql) { return data::textoDe(conexao().scalar(sql)); }

}  // namespace audesp::teste
