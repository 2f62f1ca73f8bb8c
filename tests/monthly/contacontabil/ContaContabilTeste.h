#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "monthly/MensalTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// A monthly run of the trial-balance document on a copy of the test database: the town of
// MensalTeste (May 2022, the isolated package, entity 1 of AUDESP code 6291) with a small court chart
// of five analytic accounts and their synthetic levels, the program's own trial-balance step, the
// layout year 2022 and the day 10/06/2022 as today.
class ContaContabilTeste : public MensalTeste {
public:
    void SetUp() override;

    // A balanced diary entry of `valor` ("1234.56") between two accounts.
    void lancamento(int ug, int ie, const Date& data, const std::string& debito, const std::string& credito,
                    const std::string& valor, const std::string& evento = "");
    // The diary of entity 1: the opening on 1 January and three entries of May; and one entry of May
    // of entity 2.
    void diarioDeMaio();
    // A stored trial-balance row.
    void linhaDoBalancete(int mes, int ug, const std::string& balco, const std::string& saldoInicial,
                          const std::string& credito, const std::string& debito, const std::string& saldoFinal,
                          const std::string& isf = "-");
    // Ticks the trial balance and runs the month.
    void gera();

    std::filesystem::path arquivo();
    bool gerado() { return std::filesystem::exists(arquivo()); }
    // The written document read back (an empty document when it is missing).
    LeituraXml leitura();
    // The items of the written document as "conta|entidade|SI|natI|CR|DB|SF|natF".
    std::vector<std::string> itens();
    // The account of each item.
    std::vector<std::string> contas();
    std::int64_t registrosDoLog() { return conta("SELECT COUNT(*) FROM PCASP_LOG WHERE TIPO_LANC = 'XML_CONTABIL'"); }
    // The file-list row with that description; null when there is none.
    const LinhaArquivo* linha(const std::string& descricao) const;
    // The dialogs with that caption.
    std::vector<TelaGravada::Dialogo> dialogosComTitulo(const std::string& titulo) const;
};

}  // namespace audesp::teste
