/*
 * Prepares the database rows and files that an LDO run reads, then hands back what the run wrote
 * as values a test can compare. The constructor fixes the exercise; SetUp writes the INI files,
 * the module file and the laws; a test adds goals, debts or side files through the helpers before
 * it generates anything. Afterwards other helpers find the XML, check it against a schema or turn
 * the step rows into text. TearDown removes the one file that lies outside the test's own folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlanejamentoTeste.h"
#include "dbclient/Dataset.h"
#include "settings/Sessao.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

// The LDO of the exercise 2022 on a plan 2022-2025: the plan's law (1), the LDO law "12.345" of
// 20.11.2021 in force from 01.01.2022 (2), KOVA.INI with the suite's data folder "D" (empty) and the
// suite's PPA/LDO module in the program's folder (a file of this test, named in AUDESP.INI). The goals,
// debts and programs are each test's.
class LDOTeste : public PlanejamentoTeste {
protected:
    // Runs before SetUp, so the year is already 2022 when PlanejamentoTeste::SetUp is called.
    LDOTeste() { exercicio = 2022; }

    void SetUp() override
    {
        PlanejamentoTeste::SetUp();
        std::filesystem::create_directories(pastaDados());
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        // The + operators bind tighter than <<, so the text is joined first and then written;
        // binary mode keeps CR LF as it stands.
        std::ofstream(pasta() / "KOVA.INI", std::ios::binary | std::ios::trunc)
            << "[KOVA]\r\nANO=2022\r\n[CAMINHOS]\r\nD=" + pastaDados().string() + "/\r\n";
        // The program's folder is shared by the tests, so the file name carries the name of the
        // test's folder: tests with different folders do not overwrite or delete each other's
        // module.
        modulo_ = PastaDoExecutavel() / ("PPALDO_" + pasta().filename().string() + ".EXE");
        std::ofstream(modulo_) << "modulo";
        escreveAudespIni(std::string("[") + Cnpj + "]\r\nDIR2022=" + pastaXml().string() +
                         "/\r\nSIAFI_CODIGO=" + std::string(29, '0') +
                         "6291\r\n[PATH]\r\nMODULO_PPALDO=" + modulo_.filename().string() + "\r\n");
        // Called here and not in the constructor, where a virtual call would not reach the
        // override of a derived fixture.
        leisDoPlano();
    }

    // The plan's law and the LDO's.
    virtual void leisDoPlano()
    {
        lei(1, "PPA", "NV", "3100", Date(2021, 6, 30), Date(2022, 1, 1), 2022);
        leiLdo(2, "12.345", Date(2021, 11, 20), Date(2022, 1, 1));
    }

    void TearDown() override
    {
        // With an error code, remove does not throw when the file is gone or locked, so the base
        // TearDown still runs.
        std::error_code erro;
        std::filesystem::remove(modulo_, erro);
        PlanejamentoTeste::TearDown();
    }

    std::filesystem::path pastaDados() const { return pasta() / "dados"; }

    // Three of the values serve two columns each: the law's date is also its publication date, the
    // start of force also DTINIALT, and CODLEI also CODIGO. An empty number or an absent date is
    // stored as NULL, which lets a test leave the law incomplete.
    void leiLdo(int codlei, const std::string& numero, std::optional<Date> dtlei, std::optional<Date> vigini)
    {
        conexao().execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, DTPUBL, VIGINI, DTINIALT, MODULO, TIPO_LANC, "
                          "ANOINI, CODIGO) "
                          "VALUES (:CODLEI, :LEI, :DTLEI, :DTLEI, :VIGINI, :VIGINI, 'LDO', 'NV', 2022, :CODLEI)",
                          db::Params{{"CODLEI", std::int64_t{codlei}},
                                     {"LEI", numero.empty() ? db::Value{} : db::Value{numero}},
                                     {"DTLEI", dtlei ? db::Value{*dtlei} : db::Value{}},
                                     {"VIGINI", vigini ? db::Value{*vigini} : db::Value{}}});
    }

    // CODIGO is ten times CODLEI, so law 3 gets 30, which keeps the two keys apart. DTPUBL, VIGINI
    // and ANOINI are not set.
    void leiDeAlteracao(int codlei, const std::string& numero, Date dtlei, Date inicio)
    {
        conexao().execute("INSERT INTO PPA_CADASTRO (CODLEI, LEI, DTLEI, DTINIALT, MODULO, TIPO_LANC, CODIGO) VALUES "
                          "(:CODLEI, :LEI, :DTLEI, :INICIO, 'ALT', 'AL', :CODIGO)",
                          db::Params{{"CODLEI", std::int64_t{codlei}},
                                     {"LEI", numero.empty() ? db::Value{} : db::Value{numero}},
                                     {"DTLEI", dtlei},
                                     {"INICIO", inicio},
                                     {"CODIGO", std::int64_t{codlei * 10}}});
    }

    // n goal rows: first the codes 1, 3, 5, 6, 9, 16 and 19, then 2, 4, 7... The amount of code c is
    // c * 1000.25.
    void metas(int n)
    {
        // A small n cuts the fixed list short: 3 gives 1, 3, 5, while 9 gives all seven and then 2
        // and 4. n must not be negative, since the cast to size_t would turn it into a huge size.
        std::vector<int> codigos{1, 3, 5, 6, 9, 16, 19};
        for (int c = 2; static_cast<int>(codigos.size()) < n; ++c)
            if (std::find(codigos.begin(), codigos.end(), c) == codigos.end()) codigos.push_back(c);
        codigos.resize(static_cast<std::size_t>(n));
        for (int c : codigos) {
            // Whole cents avoid floating point, and writing the two last digits separately keeps
            // their zeros: code 3 gives 300075 and "3000.75", code 4 gives 400100 and "4001.00".
            const int centavos = c * 100025;
            const std::string valor = std::to_string(centavos / 100) + "." + std::to_string(centavos % 100 / 10) +
                                      std::to_string(centavos % 10);
            conexao().execute("INSERT INTO LDO_META (COD, VCRRA) VALUES (:C, :V)",
                              db::Params{{"C", std::to_string(c)}, {"V", Decimal::parse(valor)}});
        }
    }

    void divida(int codigo, const char* valor)
    {
        conexao().execute("INSERT INTO LDO_AUDESP (CODIGO, VALOR) VALUES (:C, :V)",
                          db::Params{{"C", std::int64_t{codigo}}, {"V", Decimal::parse(valor)}});
    }

    // A side file of the data folder: a data packet with the columns of its table.
    void arquivoLateral(const std::string& nome, const std::string& codigo, const std::string& valor, bool codigoTexto,
                        const std::vector<std::pair<std::string, std::string>>& linhas)
    {
        db::Dataset pacote;
        // The columns must be defined before createDataSet. The code is a text of 10 or an
        // integer, as the table asks, but it is filled through setText in both cases, so an
        // integer column needs digits in the code.
        pacote.setFieldDefs(
            {codigoTexto ? db::FieldDef::text(codigo, 10) : db::FieldDef::of(codigo, db::FieldType::Int32),
             db::FieldDef::decimal(valor, 18, 4)});
        pacote.createDataSet();
        for (const auto& [c, v] : linhas) {
            pacote.append();
            pacote.field(codigo).setText(c);
            pacote.field(valor).setDecimal(Decimal::parse(v));
            pacote.post();
        }
        pacote.saveToFile(pastaDados() / nome);
    }

    std::filesystem::path xml(const std::string& nome) const { return pastaXml() / nome; }
    std::string utf8(const std::string& nome) { return DocumentoGravado(xml(nome)); }

    void valida(const std::string& nome, const std::string& esquema)
    {
        const EsquemaXsd xsd(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/planning/xsd" / esquema);
        const ResultadoValidacao r = xsd.Valida(xml(nome));
        // ADD_FAILURE does not stop the test, so one run reports each schema error found.
        for (const auto& e : r.erros) ADD_FAILURE() << e.Texto();
    }

    // The step rows as "description | count | state" (E error, C done, P in progress).
    std::vector<std::string> etapas() const
    {
        std::vector<std::string> t;
        // A stands for a warning row, and P is the fallback for a status that is none of the three
        // tested. The parentheses are needed because + binds tighter than the conditional
        // operator.
        for (const LinhaArquivo& l : tela.linhas())
            t.push_back(l.descricao + " | " + l.registros + " | " +
                        (l.status == StatusArquivo::Erro        ? "E"
                         : l.status == StatusArquivo::Concluido ? "C"
                         : l.status == StatusArquivo::Aviso     ? "A"
                                                                : "P"));
        return t;
    }

    // The numbers of the laws of an LDOAtualizada document, in document order.
    static std::vector<std::string> numerosDasLeis(LeituraXml& x)
    {
        std::vector<std::string> numeros;
        for (xmlNode* n : LeituraXml::filhos(x.caminho("LDOConteudoAtualizado")))
            if (LeituraXml::nome(n) == "Legislacao")
                numeros.push_back(LeituraXml::texto(LeituraXml::filho(n, "aux:Numero")));
        return numeros;
    }

    // The year is literal and does not follow a change of exercicio.
    static constexpr const char* Inicial = "AUDESP_LDO_INICIAL_2022_A.XML";

    std::filesystem::path modulo_;  // the suite's PPA/LDO module of this test
};

}  // namespace audesp::teste
