/*
 * Writes the month's movements of the investment funds, one node for each movement row joined to
 * its fund's registry data. The query runs inside the file frame; if it fails, the run stops
 * there, and if it finds no rows, the document is saved as a negative declaration. For each row
 * the registry data is checked first and the node is written afterwards, gaps included. Errors
 * become memo lines and set a flag that decides the final status but does not prevent the save.
 */
#include "monthly/previdencia/MovimentoFundos.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/Texto.h"
#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/previdencia/ElementosDoFundo.h"
#include "monthly/previdencia/QuadroPrevidencia.h"
#include "xml/tribunal/AUDESP_FUNDOS_INVESTIMENTO_2015_A.h"

namespace audesp::previdencia {

namespace {

namespace fim = AUDESP_FUNDOS_INVESTIMENTO_2015_A;

// The framings without risk figures: public bonds registered in SELIC, savings and the other
// variable-income investments, of the current resolution and of the older one.
const char* const SemRisco[] = {"301", "314", "201", "211", "224"};

// The amounts written as they stand, in the order of the document up to the APR number.
const std::pair<const char*, const char*> QuantiasIniciais[] = {{"PercentualInvestido", "PERCINVESTIDO"},
                                                                {"Resgate", "RESGATE"},
                                                                {"Reinvestimento", "REINVESTIMENTO"},
                                                                {"RendimentonoPeriodo", "RENDIMENTOPERIODO"},
                                                                {"Saldo", "SALDO"}};

// One run of the document; comErro_ is not reset, so each run needs a new object.
class EscritaMovimento {
public:
    EscritaMovimento(TdmMensais& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : dm_(dm), contexto_(contexto), ponte_(ponte),
          arquivo_(DocumentoPrevidencia::FundoInvestMov, contexto, ponte, dm.DM().Autoria, Leitura::NasEtapas)
    {
    }

    void executa()
    {
        arquivo_.gera([this] { etapas(); });
    }

private:
    // A read that failed leaves its "ERRO: " line and nothing else: no negative declaration, the
    // earlier file as it was.
    void etapas()
    {
        raiz_ = arquivo_.inicia<fim::TXMLFundosInvestimento_t>();
        db::TClientDataSet& movimentos = dm_.cds.QRGERAL;
        abreMovimentos(movimentos);
        // Must come before isEmpty: a failed query would otherwise be saved as a declaration that
        // there was nothing to declare.
        if (!movimentos.active()) return;
        arquivo_.lido();
        if (arquivo_.cancelado()) return;
        const bool negativa = movimentos.isEmpty();
        if (negativa) {
            // An empty month still produces a file, whose content is this declaration.
            raiz_->SetDeclaracaoNegativa("Nenhum dado a declarar");
            ponte_.adicionaLinhaMemo("Não foi informada nenhuma movimentação de Fundo de Investimento");
            ponte_.alteraStatus(StatusArquivo::Concluido);
        } else {
            for (movimentos.first(); !movimentos.eof(); movimentos.next()) {
                if (arquivo_.cancelado()) return;
                escreveMovimento(movimentos);
                ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
            }
            // Known only after the last row, because a gap in any movement turns the whole
            // document's status to Erro.
            ponte_.alteraStatus(comErro_ ? StatusArquivo::Erro : StatusArquivo::Concluido);
        }
        if (arquivo_.cancelado()) return;
        arquivo_.salva();
        // Called after the save, because here having nothing to declare is itself a document to be
        // written.
        if (negativa) arquivo_.nadaADeclarar();
    }

    void abreMovimentos(db::TClientDataSet& movimentos)
    {
        db::Params p{{"MES", MesComDoisDigitos(contexto_)}};
        // The condition receives the same parameters p as the query, so it is built before the
        // query is opened. The entity is that of the fund, reached through the registry, as the
        // filter uses C.EMPRESA.
        const std::string entidades = CondicaoEntidades(contexto_, "C.EMPRESA", p, true);
        ponte_.abreConsulta("MovimentoFundo", movimentos,
                            "SELECT A.*, B.RENDAFIXA, B.PRAZORESGATETIPO, B.COD_TCE FROM TABFUNDOINVESTMOV A "
                            "INNER JOIN TABFUNDOINVEST B ON B.CODFI = A.CODFI "
                            "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA WHERE A.MES = :MES AND " +
                                entidades + " ORDER BY A.CODMOV DESC",
                            p);
    }

    void erro(const std::string& linha)
    {
        ponte_.adicionaLinhaMemo(linha);
        comErro_ = true;
    }

    std::string noFundo(db::TClientDataSet& m) const { return " (Código Fundo: " + m.field("COD_TCE").asText() + ")"; }

    void confereCadastro(db::TClientDataSet& m)
    {
        const std::int64_t enquadramento = m.field("RENDAFIXA").asInt64();
        // In January codes of the older resolution, from 201 up, are still accepted; from February
        // on the code must be at least 301. So 211 passes in month 1 and is reported in month 2.
        // The movement is written in either case.
        if (enquadramento < (contexto_.mes > 1 ? 301 : 201))
            erro("Cadastro: Enquadramento informado para o Fundo " + m.field("COD_TCE").asText() +
                 " não está de acordo com a Resolução 4963/2021!!! Entre no cadastro do Fundo de Investimento e "
                 "efetue a alteração.");
        if (Trim(m.field("PRAZORESGATETIPO").asText()).empty())
            erro("Cadastro: Campo Tipo de Prazo de Resgate deve ser informado" + noFundo(m));
    }

    void escreveMovimento(db::TClientDataSet& m)
    {
        // Only reports on the registry data of the fund; its result does not hold back the node
        // added next.
        confereCadastro(m);
        ElementosDoFundo e(*raiz_->GetFundoInvestimento()->Add());
        if (!e.gravaSemSinal("Codigo", m.field("COD_TCE").asInt64()))
            erro("Cadastro: " + CampoNegativo("Cód.Audesp") + noFundo(m));
        // Elements are created in the order of the first access, so the pairs of QuantiasIniciais
        // and the calls after them fix the order in the document.
        for (const auto& [campo, coluna] : QuantiasIniciais) e.grava(campo, QuantiaDe(m.field(coluna)));
        e.grava("NumeroDocumentoAPR", m.field("NUMERODOCUMENTOAPR").asText());
        const std::string enquadramento = m.field("RENDAFIXA").asText();
        // The code is compared as text because the list holds texts; a std::string on one side
        // makes it a comparison of content. For a listed code, such as "301", both risk elements
        // are left out altogether, not written as zero.
        if (std::find(std::begin(SemRisco), std::end(SemRisco), enquadramento) == std::end(SemRisco)) {
            e.grava("ValueatRisk", QuantiaDe(m.field("VALUEATRISK")));
            e.grava("Volatilidade", m.field("VOLATILIDADE").asText());
        }
        e.grava("FatoRelevante", m.field("FATORELEVANTE").asText());
        e.grava("Provisionamento", QuantiaDe(m.field("PROVISIONAMENTO")));
        // Rounded to four decimals, then padded to six: 10.5 is written as "10.500000".
        e.grava("QuantidadeCotas", std::string_view(CotasDe(m.field("QTDCOTAS"))));
        e.grava("ValorUnitarioCota", std::string_view(NumeroDe(m.field("VALORUNITCOTA"))));
        escreveObrigatorio(e, m, "QuantidadeCotistas", "QTDCOTISTAS", "Qtd. Cotistas");
        escreveObrigatorio(e, m, "PatrimonioLiquido", "PATRIMONIOLIQUIDO", "Patrimonio Liquido");
        const std::string observacao = m.field("OBSERVACAO").asText();
        // The remark is the last element, so leaving here loses nothing else. An element added
        // later to the routine must go before this test.
        if (Trim(observacao).empty()) return;
        // A remark of two characters is reported and still written.
        if (ContaCaracteres(observacao) < 3)
            erro("Movimento: Campo Observação deve ter mais de 2 caracteres" + noFundo(m));
        e.grava("Observacao", std::string_view(observacao));
    }

    // A count or an amount the court requires: 0 and a memo line when it is empty; a count has no
    // sign.
    void escreveObrigatorio(ElementosDoFundo& e, db::TClientDataSet& m, const char* campo, const char* coluna,
                            const char* rotulo)
    {
        const db::Field& valor = m.field(coluna);
        if (valor.isNull()) erro(std::string("Movimento: Campo \"") + rotulo + "\" deve ser informado" + noFundo(m));
        // The two required fields differ in type: the net assets are written as an amount without
        // a sign test, and the number of holders as a whole number with one.
        if (std::string_view(campo) != "QuantidadeCotistas")
            e.grava(campo, QuantiaDe(valor));
        else if (!e.gravaSemSinal(campo, valor.isNull() ? std::int64_t{0} : valor.asInt64()))
            erro("Movimento: " + CampoNegativo(rotulo) + noFundo(m));
    }

    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    ArquivoPrevidencia arquivo_;
    fim::IXMLFundosInvestimento_t raiz_;
    bool comErro_ = false;
};

}  // namespace

void GeradorMovimentoFundos::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    EscritaMovimento(dm_, contexto, ponte).executa();
}

}  // namespace audesp::previdencia
