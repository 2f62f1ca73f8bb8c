#include "DemoDispensas.h"

#include <string>

namespace audesp::demo {

namespace {

struct Modalidade {
    int codmod;
    const char* descricao;
};

const Modalidade Modalidades[] = {{2000, "DISPENSA"}, {2001, "INEXIGIBILIDADE"}, {2002, "DISPENSA ELETRÔNICA"}};

struct Contratacao {
    int numlic;
    int codmod;
    const char* objeto;
    const char* tipoObjeto;
    const char* artigo;
    const char* justificativa;
    double valor;
};

const Contratacao Contratacoes[] = {
    {200, 2000, "Aquisição de medicamentos para a farmácia municipal", "Compras e Serviços",
     "Art. 24, II, Lei 8666/93", "Valor abaixo do limite legal", 16500},
    {201, 2001, "Licença do sistema de gestão da saúde", "Compras e Serviços de TI", "art. 74, i, lei 14.133/2021",
     "Fornecedor exclusivo do sistema", 84000},
    {202, 2002, "Reparo emergencial da ponte do Ribeirão", "Obras e Serviços de Engenharia",
     "Emergência - calamidade pública", "Risco à segurança dos moradores", 96350.4},
};

std::string processo(int numlic, int exercicio) { return "0" + std::to_string(numlic) + "/" + std::to_string(exercicio); }

void contratacao(db::Connection& c, const Contratacao& d, int exercicio)
{
    const std::int64_t numlic = d.numlic;
    c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
              " PROCESSO_ANO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, LRF_ESPECIE_TCE, PARECER,"
              " AUDIENCIAPUBLIC_TCE, HOUVEPUBLIC_RATIF_TCE, DTRATIF_PUBLIC_TCE, DTENC, ARTIGO_INCISO,"
              " TCONTRATFUNDART3_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, PERMITE_SUBCONTRATACAOTCE)"
              " VALUES (:NUMLIC, :PROCLIC, 1, :ANO, :ANO, :CODMOD, '3', 'N', :CODTCE, :PROCESSO, :ANOTEXTO, :OBJETO,"
              " :JUSTIFICATIVA, :VALOR, 'Menor Preco Global', :TIPOOBJETO, 'Não se enquadra nas anteriores', 'S', 'N',"
              " :RATIFICADA, :DTRATIF, :DTENC, :ARTIGO, 'S', 'Não se aplica', 'S', 'N')",
              db::Params{{"NUMLIC", numlic},
                         {"PROCLIC", processo(d.numlic, exercicio)},
                         {"ANO", std::int64_t{exercicio}},
                         {"CODMOD", std::int64_t{d.codmod}},
                         {"CODTCE", std::int64_t{exercicio} * 100000000 + 6293000 + numlic},
                         {"PROCESSO", std::to_string(500 + d.numlic)},
                         {"ANOTEXTO", std::to_string(exercicio)},
                         {"OBJETO", std::string(d.objeto)},
                         {"JUSTIFICATIVA", std::string(d.justificativa)},
                         {"VALOR", Decimal::fromDouble(d.valor, 2)},
                         {"TIPOOBJETO", std::string(d.tipoObjeto)},
                         // The emergency works were not ratified in the press: the process end date stands.
                         {"RATIFICADA", std::string(d.numlic == 202 ? "N" : "S")},
                         {"DTRATIF", Date(exercicio, 5, 8)},
                         {"DTENC", Date(exercicio, 5, 12)},
                         {"ARTIGO", std::string(d.artigo)}});
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:N, :N, 1, :ANO, 'X')",
              db::Params{{"N", numlic}, {"ANO", std::int64_t{exercicio}}});
    c.execute("INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, TRANSFCONV_EST, DTDECLARACAO, VALOR)"
              " VALUES (:N, 1, 'S', :ESTADUAL, :DATA, :VALOR)",
              db::Params{{"N", numlic},
                         {"ESTADUAL", std::string(d.numlic == 200 ? "S" : "N")},
                         {"DATA", Date(exercicio, 4, 20)},
                         {"VALOR", Decimal::fromDouble(d.valor, 2)}});
}

} // namespace

void PreencheDispensas(db::Connection& conexao, int exercicio)
{
    for (const Modalidade& m : Modalidades) {
        conexao.execute("INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (:C, :D, :D)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"D", std::string(m.descricao)}});
        conexao.execute("INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (:C, 1, :ANO)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"ANO", std::int64_t{exercicio}}});
    }
    for (const Contratacao& d : Contratacoes) contratacao(conexao, d, exercicio);
    conexao.execute("INSERT INTO RECURSOCONVLIC (ID, NUMLIC, CODRECURSO, TIPOCONV, CONVENIO, NUMCONV, ANOCONV,"
                    " VALORREPASSE, VALORCONTRAP) VALUES (2000, 200, 1, 'E', 'Farmácia Dose Certa', '0088', :ANO,"
                    " 12000, 4500)",
                    db::Params{{"ANO", std::to_string(exercicio)}});
}

} // namespace audesp::demo
