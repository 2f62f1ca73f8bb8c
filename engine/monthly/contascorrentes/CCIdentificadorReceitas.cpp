// Type 4, IdentificadorReceitas: the revenue accounts of the entity by the economic classification of
// the revenue. Before its stages the revenue codes of the diary are cut down to digits.

#include <vector>

#include "common/Texto.h"
#include "monthly/TdmMensais.h"
#include "monthly/contascorrentes/ConstrutorContaCorrente.h"
#include "monthly/contascorrentes/Descritores.h"
#include "monthly/contascorrentes/DetalhesContaCorrente.h"
#include "monthly/contascorrentes/LeituraSequencial.h"
#include "monthly/contascorrentes/RotinasContaCorrente.h"

namespace audesp::contascorrentes {

namespace {

const std::string Prefixo = "(4)IDENTIFICADORRECEITAS - ERRO: ";

struct CodigoCorrigido {
    std::int64_t sequencia;
    std::string antigo;
    std::string novo;
};

class GanchosIdentificadorReceitas : public GanchosContaCorrente {
public:
    // The revenue codes written with dots or longer than nine characters keep their first eight digits,
    // on the diary rows of every entity up to the period's end, on the accounts of the revenue types.
    // A row the database refuses keeps its code and is named in the memo. The code's test joins the
    // account as the diary's index of such postings holds it (db/schema/119_indices_pacote_3.sql):
    // the account when the code is to be cut, NULL (no chart row) otherwise.
    void preEtapas(ConstrutorContaCorrente& b) const override
    {
        std::vector<CodigoCorrigido> codigos;
        LeituraSequencial linhas(
            b.conexao(),
            "SELECT A.SEQUENCIA,A.CODRE FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = "
            "IIF(A.CODRE LIKE '%.%' OR SUBSTRING(A.CODRE FROM 10 FOR 1) <> '', A.BALCO, NULL) WHERE "
            "A.DATAE<=:DATAFINAL AND (B.ESPECIFIC LIKE '%(4)%' OR B.ESPECIFIC LIKE '%(5)%' OR B.ESPECIFIC LIKE '%(6)%' "
            "OR B.ESPECIFIC LIKE '%(18)%' OR B.ESPECIFIC LIKE '%(35)%') ",
            b.parametros());
        while (linhas.proxima()) {
            const std::string antigo = linhas.texto("CODRE");
            codigos.push_back(
                {StrToInt64(linhas.texto("SEQUENCIA")), antigo, PrimeirosCaracteres(SoNumeros(antigo), 8)});
        }
        if (codigos.empty()) return;
        std::vector<std::string> recusados;
        b.naTravaDoDiario(EntidadeDaExecucao(b.contexto()), [&] {
            db::Statement corrige =
                b.conexao().prepare("UPDATE CONDIA_TCE SET CODRE = :CODRE WHERE SEQUENCIA = :SEQUENCIA");
            for (const CodigoCorrigido& c : codigos) {
                try {
                    corrige.execute(db::Params{{"CODRE", c.novo}, {"SEQUENCIA", c.sequencia}});
                } catch (const db::DbError& erro) {
                    recusados.push_back(Prefixo + "O CÓDIGO DE RECEITA " + c.antigo +
                                        " DO LANÇAMENTO (CONTROLE: " + std::to_string(c.sequencia) +
                                        ") NÃO PÔDE SER CORRIGIDO NO DIÁRIO: " + erro.serverText());
                }
            }
        });
        for (const std::string& linha : recusados) b.memo(linha);
    }

    // The code is stored as the row holds it; a code the court does not take is reported, except in
    // the final closing and for "19909900".
    void converteCampo(ConstrutorContaCorrente& b, const Conversao&, const LeituraSequencial& movimento,
                       RegistroContaCorrente& registro) const override
    {
        const std::string codigo = movimento.texto("CODRE");
        if (!ConfereCodigoReceita(b, codigo) && b.contexto().Execucao.mes <= 13 && Trim(codigo) != "19909900") {
            b.memo(Prefixo + "FICHA DA RECEITA - CODIGO DE RECEITA " + codigo + " INVÁLIDO PARA AUDESP");
            b.marcaErro();
        }
        registro.define("CLASSIFICACAO", movimento.valor("CODRE"));
    }
};

const GanchosIdentificadorReceitas Ganchos;

// The revenue as the consistency lines name it.
#define RECEITA "{CLASSIFICACAO}, CONTA CONTABIL: {CONTACONTABIL}, ENTIDADE KOVA: {ENTIDADE_KOVA}"

const char* const Detalhes = "{UG} AS UG ,CONDIA_TCE.BALCO,SUBSTRING(CONDIA_TCE.CODRE FROM 1 FOR 10) CODRE";

}  // namespace

const DescritorContaCorrente& DescritorIdentificadorReceitas()
{
    static const DescritorContaCorrente descritor{
        .tipo = 4,
        .selecaoVerificacao = "CONDIA_TCE.UG, CONDIA_TCE.CODRE, CONDIA_TCE.BALCO",
        .obrigatorias =
            {
                {"CODRE", "CONDIA_TCE.CODRE", "**Campo Código da Receita (CODRE) não pode ser vazio"},
                ObrigatoriaConta,
                ObrigatoriaUG,
            },
        .ordemVerificacao = "1",
        .tagVerificacao = "ERRO TAG: (4)IDENTIFICADORRECEITAS ",
        .selecaoDetalhamento = Detalhes,
        .agrupamentoDetalhamento = "1,2,3",
        .ordemDetalhamento = "1,2",
        .tagDetalhamento = "ERRO TAG: (4)IDENTIFICADORRECEITAS ",
        .linhaDetalhamento = "CONTA CORRENTE: UG: {UG}; CONTA CONTÁBIL: {BALCO}; RECEITA: {CODRE} == SALDO: {SALDO}",
        .selecaoSaldos = Detalhes,
        .agrupamentoSaldos = "1,2,3",
        .ordemSaldoAnterior = "{UG},CONDIA_TCE.BALCO",
        .ordemMovimento = "1,2",
        .chaveSaldoAnterior = "BALCO;UG;CODRE",
        .chaveMesAnterior = "EXERC;MES;CONTACONTABIL;ENTIDADE_KOVA;CLASSIFICACAO",
        .prefixoErro = Prefixo,
        .conversoes = {{"CODRE", "CLASSIFICACAO", Regra::Gancho, "", false}},
        .mensagemNaturezaInvertida = "IDENTIFICADORRECEITAS(4): RECEITA >=  CLASSIFICAÇÃO: " RECEITA
                                     " COM SALDO FINAL INVERTIDO DE {SALDOFINAL} EM RELAÇÃO A SUA NATUREZA!",
        .mensagemDiferenca =
            "IDENTIFICADORRECEITAS(4): SALDO DO XML ANTERIOR ({SALDO_XML_ANTERIOR}) DIFERENTE DO SALDO "
            "DO DIÁRIO ({SALDOINICIAL}) PARA A RECEITA >= CLASSIFICAÇÃO: " RECEITA "!",
        .mensagemNaoEncontrado = "IDENTIFICADORRECEITAS(4): RECEITA >=  CLASSIFICAÇÃO: " RECEITA
                                 " COM SALDO DE {SALDOINICIAL} E NÃO ENCONTRANDO NO XML ANTERIOR!",
        .mensagemGravacao = "IDENTIFICADORRECEITAS(4): ERRO AO GRAVAR A TABELA DE IDENTIFICADOR DE RECEITAS "
                            "(ADP_CCR_IDENTRECEITA)!",
        .elementos =
            {
                {"Entidade", "ENTIDADE_AUDESP", FormaElemento::Inteiro},
                {"ClassificacaoEconomicaReceita", "CLASSIFICACAO", FormaElemento::Texto},
            },
        .avancaBarraNaEmissao = false,
        .ganchos = &Ganchos,
    };
    return descritor;
}

#undef RECEITA

}  // namespace audesp::contascorrentes
