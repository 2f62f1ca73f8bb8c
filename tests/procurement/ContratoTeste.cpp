/*
 * Fills the test database with four sent contracts and gives the contract-phase tests their means
 * of reading back what a run left behind. Rows shared by the contracts go in first, because the
 * statements built for each contract name a bid, an entity and a budget line from them. The
 * reading helpers cover the written files, the archive and log tables, and the screen's memo.
 */
#include "ContratoTeste.h"

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "dbclient/TClientDataSet.h"
#include "procurement/ArquivosArmazenados.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

namespace {

// Entities come first, then their bids, then the budget lines, so a row never names one that is
// still to be inserted. Bids 300 and 303 share the same object text and belong to different
// entities.
const char* const FaseDeContrato[] = {
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1234, 'S')",
    "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, GERA_AUDESP) VALUES (2, 'CAMARA MUNICIPAL', 5678, 'S')",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, TIPOOBJETOTCE) VALUES"
    " (300, '0300/2023', 1, 2023, '3', 'Compras e Serviços')",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, TIPOOBJETOTCE) VALUES"
    " (301, '0301/2023', 1, 2023, '3', 'Compras e Serviços de TI')",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, TIPOOBJETOTCE) VALUES"
    " (302, '0302/2023', 1, 2023, '3', 'Obras e Serviços de Engenharia')",
    "INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, COMP, TIPOOBJETOTCE) VALUES"
    " (303, '0303/2023', 2, 2023, '3', 'Compras e Serviços')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (4301, 100, 1, 'N')",
    "INSERT INTO DESDIS (PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (4302, 200, 2, 'N')",
};

// Builds the rows of contract n from n alone: 1 gives bid 300, instrument 4001, commitment 4101
// with number 15, dated 2023-03-01. Keep n between 1 and 9, because the zeros before it are fixed
// text: 10 would give the date 2023-03-010.
std::vector<std::string> contrato(int n, int empresa, int ficha)
{
    const std::string numlic = std::to_string(299 + n), ajuste = std::to_string(4000 + n),
                      pkemp = std::to_string(4100 + n), e = std::to_string(empresa);
    // The SQL quotes are part of the value, since it is pasted as a literal into both the contract
    // and the commitment.
    const std::string codigo = "'000" + std::to_string(n) + "/2023'";
    return {
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, PROCLIC, CODTCE, ENVIOU_TCE) VALUES (" + numlic +
            ", " + numlic + ", " + e + ", 2023, '0" + numlic + "/2023', 20230000" + numlic + ", 'S')",
        "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU) VALUES (" + ajuste +
            ", 202300000000" + std::to_string(n) + ", " + numlic + ", " + e + ", 'C', 'S')",
        "INSERT INTO CONTRATOS (CODIGO, EMPRESA, NUMLIC, AJUSTE_AUDESP) VALUES (" + codigo + ", " + e + ", " + numlic +
            ", " + ajuste + ")",
        "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, NUMLIC, CONTRATO, AJUSTE_AUDESP, ENVIOU_TCE) VALUES (" +
            pkemp + ", '" + std::to_string(14 + n) + "', '2023-03-0" + std::to_string(n) + "', 5000, " +
            std::to_string(ficha) + ", " + numlic + ", " + codigo + ", " + ajuste + ", 'S')",
    };
}

}  // namespace

// Does not call the base version, so the bid that LicitacaoTeste would insert is absent here.
void ContratoTeste::preencheBanco()
{
    executa(std::vector<std::string>(std::begin(FaseDeContrato), std::end(FaseDeContrato)));
    executa(contrato(1, 1, 100));
    executa(contrato(2, 1, 100));
    executa(contrato(3, 1, 100));
    executa(contrato(4, 2, 200));
}

std::filesystem::path ContratoTeste::arquivo(const std::string& base, int lote) const
{
    return saida() / (base + "_LT" + std::to_string(lote) + ".XML");
}

std::string ContratoTeste::texto(const std::filesystem::path& caminho) const
{
    return latin1ToUtf8(LeArquivo(caminho));
}

void ContratoTeste::nadaGravado()
{
    EXPECT_EQ(conta("SELECT COUNT(*) FROM AUDESP4_ARQUIVOS"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM LOG_DB"), 0);
    // Needs the output folder to exist, as is_empty throws for a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(saida()));
}

std::string ContratoTeste::memo() const
{
    std::string linhas;
    for (const std::string& linha : tela.memo()) linhas += linha + "\n";
    return linhas;
}

// Returns -1 when the list cannot be opened, so a failure is not taken for a record with no stored
// files.
int ContratoTeste::arquivados(const std::string& tipo, const std::string& chave1, const std::string& chave2)
{
    db::TClientDataSet lista{"lista"};
    if (!AbreArquivosArmazenados(lista, conexao(), tipo, chave1, chave2, {})) return -1;
    return lista.recordCount();
}

// Root children with another name are skipped. An item with instrument 2023000000001 and body
// texts A and B becomes "2023000000001: A B". The texts are copied into strings, so nothing
// returned points into the parsed tree.
std::vector<std::string> ContratoTeste::itens(const std::filesystem::path& caminho, const std::string& item,
                                              const std::string& corpo) const
{
    LeituraXml xml(texto(caminho));
    std::vector<std::string> linhas;
    for (const xmlNode* no : LeituraXml::filhos(xml.raiz())) {
        if (LeituraXml::nome(no) != item) continue;
        std::string linha = LeituraXml::texto(LeituraXml::filho(no, "ns1:CodigoAjuste")) + ":";
        for (const xmlNode* f : LeituraXml::filhos(LeituraXml::filho(no, corpo))) linha += " " + LeituraXml::texto(f);
        linhas.push_back(linha);
    }
    return linhas;
}

}  // namespace audesp::teste
