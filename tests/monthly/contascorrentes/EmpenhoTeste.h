#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ContaCorrenteTeste.h"

namespace audesp::teste {

// One posting of the diary with the details of types 10 to 21: the commitment, its budget entity (the
// location code 020101 names the organ of AUDESP code 7 and the unit of code 71), the creditor and
// the advance's period, the schedule's expense group and month, the revenue code and the resource
// link.
struct LancamentoDetalhado {
    int ie = 4;
    Date data = Date(2022, 5, 10);
    std::string balco;
    std::string debito = "0";
    std::string credito = "0";
    int ug = 1;
    std::optional<std::string> ndoc = std::string("123");
    std::optional<std::string> anoDoc = std::string("2022");
    std::optional<Date> dataXml = Date(2022, 5, 10);
    std::optional<std::string> codlo = std::string("020101");
    std::optional<std::int64_t> uo;
    std::optional<std::int64_t> ue;
    std::optional<std::string> fornTipo = std::string("1");
    std::optional<std::string> fornIdent = std::string("12345678000199");
    std::optional<std::string> adPeriodo = std::string("30");
    std::optional<std::string> fongrupo = std::string("001");
    std::optional<std::string> vingrupo = std::string("110");
    std::optional<std::string> vincodigo = std::string("0000");
    std::optional<std::string> grupoDes = std::string("3");
    std::optional<std::string> mes = std::string("05");
    std::optional<std::string> codre = std::string("1112500100");
};

// The accounts of types 10 to 21 in the test chart, with their natures.
struct ContaDoTipo {
    int tipo;
    const char* balco;
    const char* natureza;
};
extern const ContaDoTipo ContasDosTipos[11];
std::string contaDoTipo(int tipo);

// The current-account document of ContaCorrenteTeste with one account per type 10 to 21, the organ and
// unit of location 020101, the revenue code 1112500100 valid in the chart-of-accounts database, and
// only the screen part of the type under test ticked.
class EmpenhoTeste : public ContaCorrenteTeste {
public:
    void SetUp() override;

    void lanca(const LancamentoDetalhado& l);
    using ContaCorrenteTeste::lanca;
    // Ticks the screen part alone.
    void parte(int numero);
    // Runs the month with VERIFICA_DETALHAMENTO as the run's checks set it (months 13 and 14).
    void executaMes(int numero);
    // One builder run alone on the current run (the document's list made and dropped), as the driver
    // runs it; for what happens before the driver's own checks would let it.
    void executaConstrutor(int tipo);
    // The stored rows of the month, as ContaCorrenteTeste::linhas writes them (an empty first column,
    // these types' ORGAO when NULL, keeps its separator).
    std::vector<std::string> gravadas(const std::string& tabela, const std::string& mes) { return linhas(tabela, mes); }
    // The document of the ticked part.
    std::string documentoDaParte() const;
    // The collection of the budget revenue of entity 1 on a day.
    void arrecada(const Date& dia, const std::string& valor);
    // The block of the check of missing details for the postings numbered `controles` (the diary's
    // SEQUENCIA) of the test's history and routine kind, each with the same lines.
    static std::vector<std::string> blocoDeVerificacao(const std::string& tag, std::initializer_list<int> controles,
                                                       const std::vector<std::string>& linhas);
    // The memo lines that begin with the text.
    std::vector<std::string> linhasQueComecam(const std::string& inicio) const;

    int parteMarcada = 0;
};

// The creditor of an item: "<child> Tipo=<kind> Numero=<number>".
std::string credor(const xmlNode* item);

}  // namespace audesp::teste
