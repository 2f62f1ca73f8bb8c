#pragma once

#include <string>
#include <vector>

#include <libxml/tree.h>

#include "PlanejamentoTeste.h"
#include "support/Arquivos.h"
#include "support/LeituraXml.h"

namespace audesp::teste {

// The budget of the exercise 2024 on a plan 2022-2025 whose LDO starts in 2024 (the year column
// ANO3): the budget law 123 of 2023 with 20% of supplementation, continued program 0001 (action 2001
// of function 04, subfunction 122, unit 02.01.01) and non-continued program 0002 (action 2002 of
// 08/244, unit 02.02.01), each with its plan action and goal; the initial budget sheets 1 (0001,
// 1234.50) and 2 (0002, 1000). Tests add sheets, decrees and changes with the helpers.
class LOATeste : public PlanejamentoTeste {
protected:
    void SetUp() override;

    struct Ficha {
        int ficha;
        std::string programa;
        std::string funcao = "04", subfuncao = "122", projativ = "2001";
        const char* dotac = "0";
        std::string orgao = "01";
        std::string credito;
        std::string cfpro = "04.122.0001.2001";
    };
    // A sheet of the initial budget (DESORC) and, with `exercicio`, of the budget of the exercise.
    void fichaInicial(const Ficha& f);
    void fichaExercicio(const Ficha& f);
    // The function and subfunction of a plan action.
    void funcional(int codacao, const std::string& funcao, const std::string& subfuncao);
    void decreto(int decreto, const std::string& numero, const Date& data, const std::string& historico,
                 const std::string& lei = "123", std::optional<Date> dtlei = Date(2023, 12, 10));
    void alteracao(int nlanc, int ficha, const Date& data, const char* valor, int ie, std::optional<int> decreto);

    std::string utf8(const std::string& nome) { return DocumentoGravado(pastaXml() / nome); }
    void valida(const std::string& nome, const std::string& esquema);

    static std::string texto(xmlNode* no) { return LeituraXml::texto(no); }
    static std::vector<std::string> nomes(xmlNode* no) { return LeituraXml::nomesDosFilhos(no); }
    static std::vector<xmlNode*> filhos(xmlNode* no, const std::string& nome);
    static std::string atributo(xmlNode* no, const char* nome);
    // The text of the descendant `caminho` ("A/B/C") of `no`.
    static std::string em(xmlNode* no, const std::string& caminho);
};

}  // namespace audesp::teste
