/*
 * Builds the database of a small town and drives the consistency rules against it. SetUp writes
 * the client, its entities and the chart settings of the states; the helpers add accounts,
 * balances, diary and cash rows by plain SQL, and this must be done before `roda`, which starts
 * the rules, waits for them and returns the memo lines recorded in `tela`. The data module and the
 * module under test are made on first use and kept until TearDown, so a later change of the client
 * has to be reloaded into them.
 */
#include "RegrasTeste.h"

#include "common/Decimal.h"
#include "rules/RegrasTDM.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"

namespace audesp::teste {

namespace {

using db::Params;
using db::Value;

// An empty text becomes a Value without content, so `conta` can leave a column NULL. The pointer
// itself must not be null, because its first character is read.
Value textoOuNulo(const char* texto) { return *texto ? Value{std::string(texto)} : Value{}; }

}  // namespace

void RegrasTeste::SetUp()
{
    BancoDeTeste::SetUp();
    db::Connection& c = conexao();
    // This changes the client and inserts none, so it counts on a CADCLI row left by
    // BancoDeTeste::SetUp.
    c.execute("UPDATE CADCLI SET MEXER = '2022', EST = 'SP', EMPRESA = 1, ADP_TIPOBALANC = 'N'");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(1, 'PREFEITURA MUNICIPAL', 1, 100, 'S')");
    c.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODAUDESP, GERA_AUDESP) VALUES "
              "(2, 'CÂMARA MUNICIPAL', 2, 200, 'S')");
    c.execute("INSERT INTO DESCON (CONTA, CONTAC, NOME_COMPLETO, BANCO, AGENCIA, EMPRESA) VALUES "
              "('1', '12345-6', 'BANCO DO BRASIL - MOVIMENTO', '001', '0001', 1)");
    // Every state used by the tests gets its row here, so `cliente` can move the town to one of
    // them without inserting anything.
    for (const char* uf : {"SP", "MT", "TO", "GO", "MG", "MS", "PA", "PI", "RR", "RJ", "RS", "RO"})
        plano_.conexao().execute("INSERT INTO ESTADOS_PCASP (UF, EXERC_INICIAL, UTILIZA_RECEITA_PADRAO, "
                                 "UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO) VALUES (:UF, '2014', 'N', 'N', 'S')",
                                 Params{{"UF", std::string(uf)}});
}

void RegrasTeste::TearDown()
{
    // The rules run on their own thread and write to `tela`, so the run must end before anything
    // is destroyed. The module goes before the data module it was built on, and the database is
    // closed last.
    if (modulo_) modulo_->AguardaInconsistencias();
    modulo_.reset();
    dm_.reset();
    BancoDeTeste::TearDown();
}

TDM& RegrasTeste::dm()
{
    if (!dm_) {
        // The first and the last database are the same test database; the chart comes from the
        // separate `plano_`.
        dm_ = std::make_unique<TdmDeTeste>(BancosDeTeste(parametros(), plano_.parametros(), pasta(), parametros()),
                                           sessao_);
        CriaPCASP_OBJ(*dm_);
    }
    return *dm_;
}

TDmBalanceteAUDESP& RegrasTeste::modulo()
{
    if (!modulo_) {
        modulo_ = std::make_unique<TDmBalanceteAUDESP>(dm());
        modulo_->_InconsTela = &tela;
        // The lambda keeps `this`, so the module must not outlive the fixture; TearDown resets it
        // in time. The values stay in call order.
        modulo_->_BloquearFunc = [this](bool liberado) { bloqueios.push_back(liberado); };
    }
    return *modulo_;
}

void RegrasTeste::cliente(const std::string& estado, int exercicio, bool mcasp)
{
    conexao().execute("UPDATE CADCLI SET EST = :EST, MEXER = :MEXER",
                      Params{{"EST", estado}, {"MEXER", std::to_string(exercicio)}});
    // There is no filter by state: all the rows change, so the choice of chart holds whatever
    // `estado` is.
    plano_.conexao().execute("UPDATE ESTADOS_PCASP SET UTILIZA_PLANO_PADRAO = :PADRAO",
                             Params{{"PADRAO", std::string(mcasp ? "S" : "N")}});
    // A data module that already exists still holds the old client, so it is loaded again before
    // the chart rules are rebuilt from it. Without one there is nothing to refresh, as `dm()`
    // makes the rules when it creates it.
    if (dm_) {
        dm_->CADCLI().Carrega();
        CriaPCASP_OBJ(*dm_);
    }
}

void RegrasTeste::conta(const std::string& balco, const char* tipo, const char* natureza, const char* grupo,
                        const char* isf, const char* inverte, const std::string& titulo)
{
    conexao().execute("INSERT INTO CONPLA_TCE (PK_CONPLA_TCE, BALCO, TITCO, TIPO, D_C, GRUPO, IDENTIFICADOR_SUP_FINAN, "
                      "INVERTE_SALDO) VALUES (-1, :BALCO, :TITCO, :TIPO, :D_C, :GRUPO, :ISF, :INVERTE)",
                      Params{{"BALCO", balco},
                             {"TITCO", titulo.empty() ? "CONTA " + balco : titulo},
                             {"TIPO", std::string(tipo)},
                             {"D_C", std::string(natureza)},
                             {"GRUPO", std::string(grupo)},
                             {"ISF", textoOuNulo(isf)},
                             {"INVERTE", textoOuNulo(inverte)}});
}

void RegrasTeste::saldo(int mes, int ug, const std::string& balco, const char* inicial, const char* credito,
                        const char* debito, const char* isf)
{
    // Debit balances are positive and credit balances negative: an opening of -10 with debits of
    // 15 and no credits ends at 5. The amounts are parsed to Decimal first, so the final balance
    // is worked out here and not by the caller.
    const Decimal si = Decimal::parse(inicial), cr = Decimal::parse(credito), db = Decimal::parse(debito);
    conexao().execute("INSERT INTO CONPLA_TCE_MES (PK_CONPLA_TCE_MES, MES, UG, BALCO, SALDO_INICIAL, CREDI, DEBIT, "
                      "SALDO_FINAL, ISF) VALUES (-1, :MES, :UG, :BALCO, :SI, :CR, :DB, :SF, :ISF)",
                      Params{{"MES", std::int64_t{mes}},
                             {"UG", std::int64_t{ug}},
                             {"BALCO", balco},
                             {"SI", si},
                             {"CR", cr},
                             {"DB", db},
                             {"SF", si + db - cr},
                             {"ISF", std::string(isf)}});
}

// One call writes one side or both sides of a single row; an entry that balances over two accounts
// takes two calls. An empty `ndoc` or `anoDoc` is stored without content, not as empty text.
void RegrasTeste::diario(int ug, Date data, int ie, const std::string& balco, const char* debito, const char* credito,
                         const std::string& ndoc, const std::string& anoDoc)
{
    conexao().execute("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, IE, DATAE, BALCO, DEBIT, CREDI, NDOC, ANO_DOC, DISCRI) "
                      "VALUES (-1, :UG, :IE, :DATAE, :BALCO, :DEBIT, :CREDI, :NDOC, :ANO_DOC, 'LANÇAMENTO DE TESTE')",
                      Params{{"UG", std::int64_t{ug}},
                             {"IE", std::int64_t{ie}},
                             {"DATAE", data},
                             {"BALCO", balco},
                             {"DEBIT", Decimal::parse(debito)},
                             {"CREDI", Decimal::parse(credito)},
                             {"NDOC", ndoc.empty() ? Value{} : Value{ndoc}},
                             {"ANO_DOC", anoDoc.empty() ? Value{} : Value{anoDoc}}});
}

void RegrasTeste::caixa(Date data, const char* entrada, const char* saida)
{
    // Money received goes to CREDI and money paid to DEBIT, the reverse of the bank account in the
    // chart. Account '1' is the one inserted by SetUp.
    conexao().execute("INSERT INTO ORDCAI (PK_ORDCAI, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES "
                      "(-1, '1', '1', :DTLAN, :CREDI, :DEBIT)",
                      Params{{"DTLAN", data}, {"CREDI", Decimal::parse(entrada)}, {"DEBIT", Decimal::parse(saida)}});
}

void RegrasTeste::mesLimpo(int mes, const char* disponivel)
{
    // The minus sign is put in front of the text, so `disponivel` must come unsigned: "500" gives
    // "-500", but "-20" would give "--20".
    const std::string controle = disponivel, destinacao = "-" + controle;
    // A second month must not insert the accounts again, nor a second receipt of 500, which would
    // double the cash book.
    if (!planoLimpo_) {
        conta("111110101", "A", "D", "P", "F");
        conta("237000000", "A", "C", "P", "P");
        conta("721110100", "A", "D", "C");
        conta("821110100", "A", "C", "C");
        caixa(Date(2022, 1, 2), "500", "0");
        planoLimpo_ = true;
    }
    // Only the two control accounts follow `disponivel`. With "400" they still cancel each other
    // out, but differ by 100 from the bank's fixed 500.
    saldo(mes, 1, "111110101", "500", "0", "0", "F");
    saldo(mes, 1, "237000000", "-500", "0", "0", "P");
    saldo(mes, 1, "721110100", controle.c_str(), "0", "0");
    saldo(mes, 1, "821110100", destinacao.c_str(), "0", "0");
}

std::vector<std::string> RegrasTeste::roda(int mes, int tipo, const std::string& entidade, bool origemExtra,
                                           bool entidadeNaTela)
{
    modulo().INCONSISTENCIAS(entidade, entidadeNaTela, mes, tipo, origemExtra);
    // The lines may be read only after this wait, since until then the run can still be adding to
    // them. The caller gets a copy.
    modulo().AguardaInconsistencias();
    return tela.linhas;
}

std::size_t PosicaoDoTrecho(const std::vector<std::string>& linhas, const std::vector<std::string>& trecho)
{
    // An empty excerpt counts as not found, although it would match anywhere.
    if (trecho.empty() || trecho.size() > linhas.size()) return std::string::npos;
    // The last start tried is the one where the excerpt still fits: with 5 lines and an excerpt of
    // 2, `i` stops at 3 and `i + j` at 4. The first match wins.
    for (std::size_t i = 0; i + trecho.size() <= linhas.size(); ++i) {
        bool igual = true;
        for (std::size_t j = 0; igual && j < trecho.size(); ++j) igual = linhas[i + j] == trecho[j];
        if (igual) return i;
    }
    return std::string::npos;
}

std::string Juntas(const std::vector<std::string>& linhas)
{
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\n";
    return texto;
}

}  // namespace audesp::teste
