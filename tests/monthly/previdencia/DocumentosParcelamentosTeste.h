#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "monthly/previdencia/PrevidenciaTeste.h"

namespace audesp::teste {

// The pension test town run for April 2022 (the first four-month period) with only the two boxes of
// the instalment agreements ticked. Agreements, their movements and paid instalments are added by
// each test, with the IDs it gives.
class DocumentosParcelamentosTeste : public PrevidenciaTeste {
public:
    void SetUp() override;

    // An agreement of ADP_CADDPARC, sent in the first period of 2022 unless a test says otherwise.
    struct Acordo {
        Acordo(int id, int numero) : id(id), numero(numero) {}
        int id;
        int numero;
        int empresa = 1;
        std::string envio = "04/2022";
        std::optional<std::string> valor = "150000.00";
        std::optional<Date> data = Date(2022, 1, 10);
        std::optional<Date> vencimento = Date(2022, 2, 10);
        std::optional<int> parcelas = 60;
        std::string observacao;
    };
    void acordo(const Acordo& a);

    // The nine amounts of a movement in the order of the table's columns.
    static constexpr std::array<const char*, 9> Colunas = {"SLDINICIAL",       "JUR_ATU_MON_ANT", "TOTAPREV",
                                                           "JUR_ATU_MON_PREV", "TOTRECEB",        "JUR_ATU_MON_REC",
                                                           "JUROS_MULTA_REC",  "SLDFINAL",        "JUR_ATU_MON_SLD"};
    // A movement of ADP_MOVDPARC of an agreement, in April unless a test says otherwise; each amount
    // differs from the others.
    struct MovimentoAcordo {
        MovimentoAcordo(int id, int acordo) : id(id), acordo(acordo) {}
        int id;
        int acordo;
        std::string mes = "04";
        std::array<std::optional<std::string>, 9> quantias = {"100000.10", "2000.20", "3000.30",  "400.40", "2500.50",
                                                              "350.60",    "10.70",   "97499.60", "1649.80"};
        std::string observacao;
    };
    void movimentoDoAcordo(const MovimentoAcordo& m);
    // A paid instalment of a movement.
    void parcelaPaga(int movimento, int numero);

    std::filesystem::path arquivoDoCadastro(const std::string& mes = "04") const
    {
        return pastaXml() / ("CADASTRO_PARCELAMENTO_RPPS_2022_" + mes + "_ENT_1.XML");
    }
    std::filesystem::path arquivoDoMovimento(const std::string& mes = "04") const
    {
        return pastaXml() / ("MOV_PARCELAMENTO_RPPS_2022_" + mes + "_ENT_1.XML");
    }
    // Only one of the two documents in the run.
    void soCadastro() { marca(DocumentoPrevidencia::MovParcRPPS, false); }
    void soMovimento() { marca(DocumentoPrevidencia::CadParcRPPS, false); }
    // The file-list rows of the run whose description starts with `inicio`, as "description=state".
    std::vector<std::string> linhasQueComecamCom(const std::string& inicio) const;
};

}  // namespace audesp::teste
