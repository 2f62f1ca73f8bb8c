#include "DemoLicitacoesModalidades.h"

#include <string>

namespace audesp::demo {

namespace {

struct Modalidade {
    int codmod;
    const char* descricao;
};

const Modalidade Modalidades[] = {{20, "CONCORRÊNCIA"},      {21, "TOMADA DE PREÇOS"},  {22, "CONVITE"},
                                  {23, "PREGÃO PRESENCIAL"}, {24, "PREGÃO ELETRÔNICO"}, {25, "LEILÃO"}};

struct Licitacao {
    int numlic;
    int codmod;
    const char* comp; // '3' closed, '5' deserted
    const char* objeto;
    const char* tipoObjeto;
    double valor;
};

const Licitacao Licitacoes[] = {
    {20, 20, "3", "Construção da creche do Jardim Primavera", "Obras e Serviços de Engenharia", 1850000},
    {21, 21, "3", "Reforma da Unidade Básica de Saúde Central", "Obras e Serviços de Engenharia", 420000},
    {22, 22, "3", "Aquisição de uniformes escolares", "Compras e Serviços", 68000},
    {23, 23, "3", "Aquisição de gêneros alimentícios para a merenda", "Compras e Serviços", 312500.75},
    {24, 24, "3", "Aquisição de computadores para as escolas", "Compras e Serviços de TI", 198000},
    {25, 25, "3", "Alienação de veículos inservíveis", "Compras e Serviços", 45000},
    {26, 21, "5", "Recapeamento da Avenida Brasil", "Obras e Serviços de Engenharia", 730000},
};

std::string processo(int numlic, int exercicio)
{
    std::string n = std::to_string(numlic);
    return n.insert(0, 4 - n.size(), '0') + "/" + std::to_string(exercicio);
}

void licitacao(db::Connection& c, const Licitacao& l, int exercicio)
{
    const std::int64_t numlic = l.numlic;
    c.execute("INSERT INTO CADLIC (NUMLIC, PROCLIC, EMPRESA, ANO, ANOMOD, CODMOD, COMP, CARONA, CODTCE, PROCESSO,"
              " PROCESSO_ANO, NUMPRO, DISCR, JUSTIFCONTRATACAOTCE, VALOR, DISCR7, TIPOOBJETOTCE, MICROEMPRESA,"
              " LRF_ESPECIE_TCE, LRF_ESTIMATIVA_TCE, LRF_ADEQUACAO_TCE, PARECER, AUDIENCIAPUBLIC_TCE,"
              " DTAUDIENCIAPUBLIC_TCE, DTENV, DATAE, DTREAL, TRIBUTOS_FEDERAL_TCE, TRIBUTOS_ESTADUAL_TCE,"
              " TRIBUTOS_MUNICIPAL_TCE, LEI_INVERTFASESTCE, JULGAMENTO_DOC_TCE, JULGAMENTO_DTDOC_TCE,"
              " COMPARA_PROPOSTAS_TCE, SESSAO_PUBLICA_TCE, HOUVEPUBLIC_HOM_TCE, DTHOMPUBLIC_TCE, HOUVEPUBLIC_ADJ_TCE,"
              " DTADJPUBLIC_TCE, AUTORIZACAO_TCE, DECLARA_DOC_TCE, DTENC, POSSUI_PARTICIPANTES_TCE,"
              " PERMITE_SUBCONTRATACAOTCE)"
              " VALUES (:NUMLIC, :PROCLIC, 1, :ANO, :ANO, :CODMOD, :COMP, 'N', :CODTCE, :PROCESSO, :ANOTEXTO, :NUMPRO,"
              " :OBJETO, 'Atendimento à demanda da rede municipal', :VALOR, 'Menor Preco Global', :TIPOOBJETO, '2',"
              " :LRF, 'S', 'S', 'S', :AUDIENCIA, :DTAUDIENCIA, :DTENV, :DATAE, :DTREAL, 'S', 'N', 'S', :INVERTE, 'S',"
              " :DTENV, 'S', 'S', 'S', :DTHOM, 'S', :DTHOM, 'Não se aplica', 'S', :DTENC, :PARTICIPANTES, 'N')",
              db::Params{{"NUMLIC", numlic},
                         {"PROCLIC", processo(l.numlic, exercicio)},
                         {"ANO", std::int64_t{exercicio}},
                         {"CODMOD", std::int64_t{l.codmod}},
                         {"COMP", std::string(l.comp)},
                         {"CODTCE", std::int64_t{exercicio} * 100000000 + 6292000 + numlic},
                         {"PROCESSO", std::to_string(200 + l.numlic)},
                         {"ANOTEXTO", std::to_string(exercicio)},
                         {"NUMPRO", std::to_string(l.numlic - 19) + "/" + std::to_string(exercicio)},
                         {"OBJETO", std::string(l.objeto)},
                         {"VALOR", Decimal::fromDouble(l.valor, 2)},
                         {"TIPOOBJETO", std::string(l.tipoObjeto)},
                         // The large works answer article 16; the others fall under neither article.
                         {"LRF", std::string(l.valor > 1000000 ? "Art. 16" : "Não se enquadra nas anteriores")},
                         {"AUDIENCIA", std::string(l.valor > 1000000 ? "S" : "N")},
                         {"DTAUDIENCIA", l.valor > 1000000 ? db::Value{Date(exercicio, 2, 1)} : db::Value{}},
                         {"DTENV", Date(exercicio, 3, 20)},
                         {"DATAE", Date(exercicio, 3, 1)},
                         {"DTREAL", Date(exercicio, 3, 22)},
                         {"INVERTE", std::string(l.codmod == 23 || l.codmod == 24 ? "S" : "N")},
                         {"DTHOM", Date(exercicio, 4, 5)},
                         {"DTENC", Date(exercicio, 4, 10)},
                         {"PARTICIPANTES", std::string(std::string(l.comp) == "5" ? "N" : "S")}});
    c.execute("INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, ENVIOU_TCE) VALUES (:N, :N, 1, :ANO, 'X')",
              db::Params{{"N", numlic}, {"ANO", std::int64_t{exercicio}}});
    c.execute("INSERT INTO CADLIC_SESSAO (NUMLIC, SESSAO) VALUES (:N, 1)", db::Params{{"N", numlic}});
    c.execute("INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA, TIPOEXECUCAO)"
              " VALUES (:N, 1, '001', 1, '30', '16', 9101, 'Execução direta')",
              db::Params{{"N", numlic}});
    c.execute("INSERT INTO RECURSOLIC (NUMLIC, CODRECURSO, TESOURO, DTDECLARACAO, VALOR) VALUES (:N, 1, 'S', :DATA, :VALOR)",
              db::Params{{"N", numlic}, {"DATA", Date(exercicio, 2, 15)}, {"VALOR", Decimal::fromDouble(l.valor, 2)}});
    c.execute("INSERT INTO LICITCOMISS (NUMLIC, CODCOMISS, CODIGO) VALUES (:N, 20, NULL)", db::Params{{"N", numlic}});
    c.execute("INSERT INTO INDICESLIC (NUMLIC, CODINDICE, TOPICOITEM, TPINDICE, VALOR) VALUES (:N, 1, '8.2', 'Liquidez Geral', 1)",
              db::Params{{"N", numlic}});
}

} // namespace

void PreencheLicitacoesModalidades(db::Connection& conexao, int exercicio)
{
    for (const Modalidade& m : Modalidades) {
        conexao.execute("INSERT INTO MODLIC (CODMOD, DESCMOD, DESCMODLEI) VALUES (:C, :D, :D)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"D", std::string(m.descricao)}});
        conexao.execute("INSERT INTO MODLICANO (CODMOD, EMPRESA, ANOMOD) VALUES (:C, 1, :ANO)",
                        db::Params{{"C", std::int64_t{m.codmod}}, {"ANO", std::int64_t{exercicio}}});
    }
    conexao.execute("INSERT INTO COMISSAO (CODCOMISS, PORTARIA, DATA, TIPO, PUBLIC_ATODESIG, DTPUBLIC_ATODESIG)"
                    " VALUES (20, '015', :ANO, '2', 'S', :DATA)",
                    db::Params{{"ANO", std::to_string(exercicio)}, {"DATA", Date(exercicio, 1, 12)}});
    conexao.execute("INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGOTP, CARGO_ENTIDADE)"
                    " VALUES (20, 1, '529.982.247-25', 'MARIA APARECIDA SOUZA', 'Presidente', 'Servidor Efetivo', 'Diretora de Compras')");
    conexao.execute("INSERT INTO MEMBROS (CODCOMISS, CODIGO, CPF, NOME, CARGO, CARGOTP, CARGO_ENTIDADE)"
                    " VALUES (20, 2, '111.444.777-35', 'ANTONIO CARLOS PEREIRA', 'Membro', 'Servidor Efetivo', 'Agente Administrativo')");
    for (const Licitacao& l : Licitacoes) licitacao(conexao, l, exercicio);
}

} // namespace audesp::demo
