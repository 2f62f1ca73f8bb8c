#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monthly/MensalTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The file's errors against the test schema `xsd` of tests/monthly/previdencia/xsd.
std::vector<std::string> ErrosDeValidacaoPrevidencia(const std::filesystem::path& arquivo, const std::string& xsd);

// The monthly test town with the program's own pension steps: the run of May 2022 of entity 1 (code
// 6291) with "INSTIT. PREVIDÊNCIA" and its two fund boxes ticked, today fixed at 10/06/2022. Funds,
// their parties and movements are added by each test.
class PrevidenciaTeste : public MensalTeste {
public:
    void SetUp() override;

    // A fund of TABFUNDOINVEST, due in May 2022 as an inclusion unless a test says otherwise.
    struct Fundo {
        Fundo(int codigo, int codTce) : codfi(codigo), codTce(codTce) {}
        int codfi;
        int codTce;
        int empresa = 1;
        std::string tipo = "C";
        std::string cnpj = "11.222.333/0001-81";
        std::string nome = "FUNDO RENDA FIXA";
        std::optional<int> enquadramento = 302;
        std::string moeda;
        std::string prazoTipo = "DIA";
        std::optional<int> prazo = 30;
        std::optional<Date> prazoData;
        std::optional<Date> aplicacao = Date(2022, 5, 2);
        std::string mesAnoEnvio = "05/2022";
        std::string tipoEnvio = "I";
        std::string observacao;
        std::optional<int> cotistas = 10;
    };
    void fundo(const Fundo& f);
    // A party row of `tabela` ("TABFUNDOINVCUSTOD"...) for the fund; `documento` goes to CNPJ (the
    // manager's to CPFCNPJ, with `codtip`).
    void parte(const std::string& tabela, int codfi, const std::string& documento, const std::string& nome,
               const std::string& codtip = "01", int codigo = 0);

    // A movement of TABFUNDOINVESTMOV.
    struct Movimento {
        Movimento(int codigo, int codfi) : codmov(codigo), codfi(codfi) {}
        int codmov;
        int codfi;
        std::string mes = "05";
        std::optional<int> cotistas = 12;
        std::optional<std::string> patrimonio = "1000.00";
        double cotas = 10.5;
        std::string observacao;
    };
    void movimento(const Movimento& m);

    // A whole monthly run of the ticked pension documents.
    void executa() { mensais().GerarXML(pedido); }

    std::filesystem::path arquivoCadastro(const std::string& mes = "05") const
    {
        return pastaXml() / ("FUNDO_INVESTIMENTO_CADASTRO_2022_" + mes + "_ENT_1.XML");
    }
    std::filesystem::path arquivoMovimento(const std::string& mes = "05") const
    {
        return pastaXml() / ("FUNDO_INVESTIMENTO_MOVIMENTO_2022_" + mes + "_ENT_1.XML");
    }
    std::unique_ptr<LeituraXml> le(const std::filesystem::path& arquivo) const;
    // The memo's lines.
    std::vector<std::string> memo() const;
    std::int64_t reservasDoMes() { return conta("SELECT COUNT(*) FROM DESCRITOR WHERE TIPO = 'FUNDOINV'"); }
    std::vector<std::string> errosDeValidacao(const std::filesystem::path& arquivo, const std::string& xsd) const
    {
        return ErrosDeValidacaoPrevidencia(arquivo, xsd);
    }
};

}  // namespace audesp::teste
