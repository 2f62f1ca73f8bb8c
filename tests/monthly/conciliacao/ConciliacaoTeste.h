#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "monthly/MensalTeste.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The monthly test town with its bank accounts: the run of May 2022 of entity 1 with the program's
// own conciliation step, today fixed at 10/06/2022. Accounts, book movements (ORDCAI), bank
// statement lines (EXTRATO_BANCARIO) and the month's choices are added by each test.
class ConciliacaoTeste : public MensalTeste {
public:
    void SetUp() override;

    struct Conta {
        explicit Conta(std::string codigo) : conta(std::move(codigo)) {}
        std::string conta;
        int empresa = 1;
        std::string banco = "001";
        std::string agencia = "1234-5";
        std::string contaXml = "12345";
        std::string dvContaXml = "6";
        std::string agenciaXml = "01234";
        std::string dvAgenciaXml = "5";
        std::string balco = "111110200";
        Date abertura = Date(2022, 1, 1);
        std::optional<Date> encerramento;
        std::string descricao;  // empty: "CONTA BANCÁRIA <conta>"
    };
    void contaBancaria(const Conta& c);
    void contaBancaria(const std::string& codigo) { contaBancaria(Conta(codigo)); }
    // A book movement; `compensada` the day the bank cleared it (none: not cleared).
    void movimento(const std::string& conta, const Date& dia, const std::string& credito, const std::string& debito,
                   std::optional<Date> compensada, const std::string& nome = "MOVIMENTO", int ordpg = 0,
                   int ntransf = 0, const std::string& cheque = {});
    // A bank statement line; `contabilizada` the day it was booked (none: not booked).
    void extrato(const std::string& conta, const Date& dia, const std::string& credito, const std::string& debito,
                 std::optional<Date> contabilizada, const std::string& historico = "LANÇAMENTO DO BANCO");
    // A movement the bank cleared on the same day: in the books and in the statement alike.
    void movimentoConciliado(const std::string& conta, const Date& dia, const std::string& credito,
                             const std::string& debito);
    // The account's choice for the month.
    void escolhe(const std::string& conta, const std::string& mes = "05", const std::string& sit = "S");

    // A whole monthly run of the conciliation only.
    void executa();

    std::filesystem::path arquivoMensal() const { return pastaXml() / "AUDESP_CONCILIACAO_2022_05_ENT_1.XML"; }
    std::filesystem::path arquivoComplemento() const
    {
        return pastaXml() / "AUDESP_CONCILIACAO_COMPLEMENTO_2022_05_ENT_1.XML";
    }
    // The written file, read back (its text converted from Windows-1252).
    std::unique_ptr<LeituraXml> le(const std::filesystem::path& arquivo) const;
    std::string situacao(const std::string& conta, const std::string& mes = "05");
    std::string trava(const std::string& conta);
};

}  // namespace audesp::teste
