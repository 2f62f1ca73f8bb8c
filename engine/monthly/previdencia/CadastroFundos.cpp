/*
 * Writes the month's investment fund registry as an XML document: a fund row becomes an inclusion
 * or an alteration node, filled from that row and from the first row of its party tables. A check
 * over the whole registry runs first, and one fund with a NULL RENDAFIXA refuses the document
 * before any file work starts. Inside the file frame the funds are read, written one by one and
 * saved, with cancel tests between. Gaps in the data go through erro, whose flag changes the final
 * status but does not stop the save. The main query stays on the current fund while it is written,
 * because the messages take the fund's code from it.
 */
#include "monthly/previdencia/CadastroFundos.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/TDM.h"
#include "monthly/TdmMensais.h"
#include "monthly/previdencia/ElementosDoFundo.h"
#include "monthly/previdencia/QuadroPrevidencia.h"
#include "xml/tribunal/AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A.h"

namespace audesp::previdencia {

namespace {

namespace cfi = AUDESP_CADASTRO_FUNDOS_INVESTIMENTO_2022_A;

const char* const SemEnquadramento[] = {
    "Existem registros do cadastro de Fundo de Investimento sem informação do Enquadramento!!!",
    "Entre no cadastro de Fundo de Investimento e Informe!!!"};

// A party table of a fund: its group, table, row code and name column, and the column of its total
// assets (none for the broker, the consultancy and the distributor). The elements are named after
// the group: "CNPJ<grupo>", "Nome<grupo>", "TotalPatrimonio<grupo>", "TempoAtuacao<grupo>".
struct Parte {
    const char* grupo;
    const char* tabela;
    const char* codigo;
    const char* nome;
    const char* total;
};

// In the order of the document.
const Parte Partes[] = {
    {"Custodiante", "TABFUNDOINVCUSTOD", "CODFICUSTOD", "NOMECUSTODIANTE", "TOTPATRIMCUSTODIANTE"},
    {"Corretora", "TABFUNDOINVCORRET", "CODFICORRET", "NOMECORRETORA", nullptr},
    {"Consultoria", "TABFUNDOINVCONSULT", "CODFICONSULT", "NOMECONSULTORIA", nullptr},
    {"Gestor", "TABFUNDOINVGESTOR", "CODFIGESTOR", "NOMEGESTOR", "TOTPATRIMGESTOR"},
    {"Administradora", "TABFUNDOINVADMIN", "CODFIADMIN", "NOMEADMINISTRADORA", "TOTPATRIMADMIN"},
    {"Distribuidor", "TABFUNDOINVDISTR", "CODFIDISTR", "NOMEDISTRIBUIDOR", nullptr},
};

// The manager is the party whose document may be a CPF, so escreveParte reads another column for
// it and lets CODTIP choose the kind. The string_view makes this a comparison of text; two plain
// char pointers would compare addresses.
bool EhGestor(const Parte& parte) { return std::string_view(parte.grupo) == "Gestor"; }
// Tells escreveParte when to apply the looser presence test, which holds only for an alteration.
bool EhAdministradora(const Parte& parte) { return std::string_view(parte.grupo) == "Administradora"; }

// A redemption term's limit: the kind of PRAZORESGATETIPO, its list text and its rule.
struct LimiteDoPrazo {
    const char* tipo;
    const char* texto;
    const char* regra;
};
// The rule is only the wording of the message. The numbers that are tested stand in escrevePrazo
// and escreveData, so a changed limit must be changed in both places.
const LimiteDoPrazo LimiteDias{"DIA", "DIAS",
                               "O Valor deve ser maior que 0 e menor ou igual a 100000. Valor informado "};
const LimiteDoPrazo LimiteAnos{"ANO", "ANOS", "O Valor deve ser maior que 0 e menor ou igual a 1000. Valor informado "};
const LimiteDoPrazo LimiteData{"DATA", "DATA FIXA", "A data limite não pode ultrapassar 31/12/2099. Valor informado "};

// One run of the document. It keeps references to the module, the context and the bridge, so it
// must not outlive them, and comErro_ is not reset, so each run needs a new object.
class EscritaCadastro {
public:
    EscritaCadastro(TdmMensais& dm, const ContextoExecucao& contexto, PonteTela& ponte)
        : dm_(dm), contexto_(contexto), ponte_(ponte),
          arquivo_(DocumentoPrevidencia::FundoInvestCad, contexto, ponte, dm.DM().Autoria, Leitura::NasEtapas)
    {
    }

    void executa()
    {
        // The lambda hands its answer out through this variable because the bool of
        // LeAntesDoDocumento tells something else: whether the read itself succeeded. A failed
        // read must not be taken for a registry without gaps.
        bool semEnquadramento = false;
        if (!LeAntesDoDocumento(DocumentoPrevidencia::FundoInvestCad, ponte_,
                                [&] { semEnquadramento = haFundoSemEnquadramento(); }))
            return;
        if (semEnquadramento) {
            recusaSemEnquadramento();
            return;
        }
        arquivo_.gera([this] { etapas(); });
    }

private:
    bool haFundoSemEnquadramento()
    {
        // One row is enough to prove the gap, so the query stops at the first. Only NULL counts
        // here: a stored 0 passes and is reported later by escreveEnquadramento, being below 301.
        return !dm_.Conexao().query("SELECT FIRST 1 1 FROM TABFUNDOINVEST WHERE RENDAFIXA IS NULL").rows.empty();
    }

    // The registry holds a fund without framing (in any entity and month): the warning, and the
    // document refused with its text; nothing else happens.
    void recusaSemEnquadramento()
    {
        // The box shows both texts in one string with a line break, while the refusal below takes
        // them as two separate lines.
        ponte_.mensagem(std::string(SemEnquadramento[0]) + QuebraLinha() + SemEnquadramento[1], "Atenção",
                        TipoDialogo::mtWarning);
        RecusaDocumento(DocumentoPrevidencia::FundoInvestCad, ponte_,
                        {std::begin(SemEnquadramento), std::end(SemEnquadramento)});
    }

    // A read that failed leaves its "ERRO: " line and the earlier file as it was; a month without a
    // fund to send deletes the earlier file and writes none, its rows saying there was nothing to send.
    void etapas()
    {
        // The root must exist before the loop, since escreveFundo adds its nodes to raiz_.
        raiz_ = arquivo_.inicia<cfi::TXMLCadastrosFundosInvestimento_t>();
        db::TClientDataSet& fundos = dm_.cds.QRGERAL;
        abreFundos(fundos);
        // A query that failed leaves the dataset inactive. This test has to come before isEmpty,
        // or a failure would be handled as a month without funds.
        if (!fundos.active()) return;
        arquivo_.lido();
        if (arquivo_.cancelado()) return;
        // Returning here skips salva, so an empty month produces no document.
        if (fundos.isEmpty()) {
            ponte_.alteraStatus(StatusArquivo::Concluido);
            arquivo_.nadaADeclarar();
            return;
        }
        for (fundos.first(); !fundos.eof(); fundos.next()) {
            // Leaving in the middle of the loop also skips salva, so a cancelled run does not save
            // a document with only part of the funds.
            if (arquivo_.cancelado()) return;
            escreveFundo(fundos);
            ponte_.atualizaProgresso(BarraProgresso::Etapa, -1, -1, true, false);
        }
        if (arquivo_.cancelado()) return;
        // Gaps found on the way only turn the status to Erro; the document is saved in both cases.
        ponte_.alteraStatus(comErro_ ? StatusArquivo::Erro : StatusArquivo::Concluido);
        arquivo_.salva();
    }

    void abreFundos(db::TClientDataSet& fundos)
    {
        // The month must have two digits because it is compared with the first two characters of
        // MESANOENVIO: for "03/2024" the query compares "03" and "2024", and "3" would match
        // nothing. The entity condition receives the same parameters p, so it is built before the
        // query is opened with them. Descending TIPOENVIO puts the "I" rows before the "A" rows.
        db::Params p{{"MES", MesComDoisDigitos(contexto_)}, {"EXERC", contexto_.ano()}};
        const std::string entidades = CondicaoEntidades(contexto_, "A.EMPRESA", p, true);
        ponte_.abreConsulta("CadastroFundo", fundos,
                            "SELECT A.* FROM TABFUNDOINVEST A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                            "WHERE SUBSTRING(A.MESANOENVIO FROM 1 FOR 2) = :MES AND "
                            "SUBSTRING(A.MESANOENVIO FROM 4 FOR 4) = :EXERC AND " +
                                entidades + " ORDER BY A.TIPOENVIO DESC, A.CODFI",
                            p);
    }

    void erro(const std::string& linha)
    {
        // Every gap of the data should be reported through here: a line added straight to the memo
        // would leave the document with the status Concluido.
        ponte_.adicionaLinhaMemo(linha);
        comErro_ = true;
    }

    // A code or count of the fund; a negative one is a gap of the data.
    void contagem(ElementosDoFundo& e, std::string_view campo, std::int64_t valor, std::string_view rotulo)
    {
        // The value is written before its sign is judged, so -5 stands in the element and also
        // gets a memo line.
        if (!e.gravaSemSinal(campo, valor)) erro("Cadastro: " + CampoNegativo(rotulo) + noFundo());
    }

    // Reads the current row of the main query, so it names the right fund only while the loop of
    // etapas stands on it. The party tables use another dataset for that reason and do not move
    // this one.
    std::string codigoDoFundo() const { return dm_.cds.QRGERAL.field("COD_TCE").asText(); }
    std::string noFundo() const { return " (Código Fundo: " + codigoDoFundo() + ")"; }

    void escreveFundo(db::TClientDataSet& fundo)
    {
        // Elements are created at the end of their parent when first accessed, so the order of the
        // calls below is the order of the elements in the document. Moving a call moves its
        // element.
        const std::string tipo = fundo.field("TIPOENVIO").asText();
        // Tested before Add, so a row of another kind leaves no empty node behind; it adds no memo
        // line either.
        if (tipo != "I" && tipo != "A") return;
        const bool inclusao = tipo == "I";
        // The two lists return different node types. The cast to the common base gives the
        // conditional expression one type, and from here on both kinds are filled by the same
        // code.
        ElementosDoFundo e(inclusao ? *raiz_->GetCadastroFundoInvestimento()->Add()
                                    : static_cast<TXMLNode&>(*raiz_->GetAlteracaoCadastroFundoInvestimento()->Add()));
        contagem(e, "Codigo", fundo.field("COD_TCE").asInt64(), "Cód.Audesp");
        // Party rows are found by CODFI, the key inside the database, while the code sent in
        // "Codigo" and shown in messages is COD_TCE.
        for (const Parte& parte : Partes) escreveParte(e, parte, fundo.field("CODFI").asInt64(), inclusao);
        // An inclusion identifies the fund in a group of its own that also holds the name; an
        // alteration has just the name, directly under its node.
        if (inclusao)
            escreveIdentidade(e, fundo);
        else
            e.grava("NomeFundo", fundo.field("NOMEFUNDO").asText());
        escreveEnquadramento(e, fundo, inclusao);
        for (const char* campo :
             {"LimitePercentualCMN", "PercentualInvestido", "PercentualAutorizado", "PatrimonioLiquido"})
            e.grava(campo, QuantiaDe(fundo.field(ColunaDaQuantia(campo))));
        const std::int64_t enquadramento = fundo.field("RENDAFIXA").asInt64();
        // Both ends belong to the range: 315 and 318 write the currency, 314 and 319 leave the
        // element out.
        if (enquadramento >= 315 && enquadramento <= 318) e.grava("Moeda", fundo.field("MOEDA").asText());
        contagem(e, "QuantidadeCotistas", fundo.field("QTDCOTISTAS").asInt64(), "Qtd. Cotistas");
        escrevePrazo(e, fundo);
        if (inclusao) escreveAplicacaoInicial(e, fundo);
        escreveObservacao(e, fundo.field("OBSERVACAO").asText());
    }

    static const char* ColunaDaQuantia(std::string_view campo)
    {
        if (campo == "LimitePercentualCMN") return "LIMITEPERCCMN";
        if (campo == "PercentualInvestido") return "PERCINVESTIDO";
        if (campo == "PercentualAutorizado") return "PERCAUTORIZADO";
        // The last column is the answer for any name not tested above, so a new amount in the list
        // of escreveFundo needs its own branch here or it would be filled with the net assets.
        return "PATRIMONIOLIQUIDO";
    }

    // The first row of the party table; its group only when its document holds digits (the
    // administrator of an alteration whenever its document is not empty). Nothing is touched before
    // that test, so an absent party leaves no element.
    void escreveParte(ElementosDoFundo& fundo, const Parte& parte, std::int64_t codfi, bool inclusao)
    {
        // One auxiliary dataset serves all six party tables in turn, so it is closed before it
        // gets the next command.
        db::TClientDataSet& linha = dm_.cds.cdsAux;
        linha.close();
        // Table and column names cannot be bound as parameters, so they are joined from the
        // constants of Partes and only the fund's key is bound. The ordering makes "first row"
        // mean the lowest code instead of whichever row the database returns first.
        linha.setCommandText(std::string("SELECT FIRST 1 * FROM ") + parte.tabela + " WHERE CODFI = :CODFI ORDER BY " +
                             parte.codigo);
        linha.params() = db::Params{{"CODFI", codfi}};
        linha.open();
        if (linha.isEmpty()) return;
        const std::string documento = linha.field(EhGestor(parte) ? "CPFCNPJ" : "CNPJ").asText();
        const std::string digitos = SoNumeros(documento);
        // With a document of "-", which has no digits, a party is absent, but the administrator of
        // an alteration is present and gets an empty "Numero".
        const bool presente = (!inclusao && EhAdministradora(parte)) ? !documento.empty() : !digitos.empty();
        if (!presente) return;
        const std::string grupo = parte.grupo;
        ElementosDoFundo g = fundo.filho(grupo);
        // Only "01" selects the CNPJ for the manager; another value, an empty one included,
        // selects the CPF. The element's name and the "Tipo" below both follow this one flag, so
        // they cannot disagree.
        const bool cpf = EhGestor(parte) && linha.field("CODTIP").asText() != "01";
        ElementosDoFundo id = g.filho((cpf ? "CPF" : "CNPJ") + grupo);
        id.grava("Tipo", std::string_view(cpf ? "02" : "01"));
        id.grava("Numero", std::string_view(digitos));
        g.grava("Nome" + grupo, linha.field(parte.nome).asText());
        if (parte.total) g.grava("TotalPatrimonio" + grupo, QuantiaDe(linha.field(parte.total)));
        // Same rule as contagem, written out here because the message also names the party's
        // group.
        if (!g.gravaSemSinal("TempoAtuacao" + grupo, linha.field("TEMPOATUACAO").asInt64()))
            erro("Cadastro (" + grupo + "): " + CampoNegativo("Tempo Atuação (Meses)") + noFundo());
        linha.close();
    }

    // The group Fundo only for a known kind.
    void escreveIdentidade(ElementosDoFundo& inclusao, db::TClientDataSet& linha)
    {
        const std::string tipo = linha.field("FUNDOTIPO").asText();
        // Leaving here drops the fund's name as well, since "NomeFundo" is written inside the
        // group.
        if (tipo != "C" && tipo != "S" && tipo != "I") return;
        ElementosDoFundo fundo = inclusao.filho("Fundo");
        // The column CNPJ holds a different identifier for each kind: a CNPJ for "C", a SELIC code
        // for "S" and the number written to "Imovel" for "I".
        const std::string digitos = SoNumeros(linha.field("CNPJ").asText());
        if (tipo == "C") {
            ElementosDoFundo id = fundo.filho("CNPJFundo");
            id.grava("Tipo", std::string_view("01"));
            id.grava("Numero", std::string_view(digitos));
        } else if (tipo == "S") {
            escreveSelic(fundo, digitos);
        } else {
            fundo.grava("Imovel", std::string_view(digitos));
        }
        fundo.grava("NomeFundo", linha.field("NOMEFUNDO").asText());
    }

    void escreveSelic(ElementosDoFundo& fundo, const std::string& digitos)
    {
        constexpr auto maior = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
        // The order of the tests matters: std::stoull throws on an empty text and on a number too
        // long for its type, and the first two tests keep both away from it. Ten digits always
        // fit, and the last test then holds the value to 32 bits: "2147483647" is accepted,
        // "2147483648" is reported.
        if (digitos.empty() || digitos.size() > 10 || std::stoull(digitos) > maior) {
            erro("Cadastro: Código SELIC \"" + dm_.cds.QRGERAL.field("CNPJ").asText() +
                 "\" não é um número inteiro válido" + noFundo());
            // Only the SELIC element is left out; the caller goes on and writes the fund's name.
            return;
        }
        fundo.grava("SELIC", static_cast<std::int64_t>(std::stoll(digitos)));
    }

    void escreveEnquadramento(ElementosDoFundo& e, db::TClientDataSet& fundo, bool inclusao)
    {
        const std::int64_t codigo = fundo.field("RENDAFIXA").asInt64();
        // Codes from 301 up belong to the current resolution. A lower one, such as 211, is
        // reported and its element is left out, but the rest of the fund is still written.
        if (codigo >= 301) {
            e.grava("Enquadramento", codigo);
            return;
        }
        erro(std::string("Enquadramento informado esta conforme a Resolução 4695/2018!!!") + QuebraLinha() +
             (inclusao ? "Entre no cadastro do Fundo e efetue a alteração para Enquadramento da Resolução 4963/2021. "
                         "- Código Fundo: "
                       : "Efetue a alteração para Enquadramento da Resolução 4963/2021. - Código Fundo: ") +
             codigoDoFundo() + ")");
    }

    void erroDoPrazo(const LimiteDoPrazo& limite, const std::string& valor)
    {
        // The value comes in as text so that the same message serves the numeric terms and the
        // date.
        erro(std::string("Cadastro: O prazo de resgate foi definido em \"") + limite.texto + "\". " + QuebraLinha() +
             limite.regra + "\"" + valor + "\"; Código Fundo: " + codigoDoFundo() + ")");
    }

    void escrevePrazo(ElementosDoFundo& e, db::TClientDataSet& fundo)
    {
        const std::string tipo = fundo.field("PRAZORESGATETIPO").asText();
        const db::Field& prazo = fundo.field("PRAZORESGATE");
        // At most one of the term elements is written, chosen by the type. An empty type gets a
        // memo line, and a type that matches no branch writes nothing.
        if (tipo.empty()) {
            erro("Cadastro: Campo Tipo de Prazo de Resgate não informado para Fundo: " + codigoDoFundo());
        } else if (tipo == LimiteDias.tipo || tipo == LimiteAnos.tipo) {
            const bool dias = tipo == LimiteDias.tipo;
            // Passing the limit only adds the message; the element is written anyway. With "ANO",
            // 1000 passes, while 1001 is reported and still stands in "PrazoResgateAnos".
            if (prazo.asInt64() > (dias ? 100000 : 1000)) erroDoPrazo(dias ? LimiteDias : LimiteAnos, prazo.asText());
            e.grava(dias ? "PrazoResgateDias" : "PrazoResgateAnos", prazo.asInt64());
        } else if (tipo == LimiteData.tipo) {
            escreveData(e, "PrazoResgateData", fundo.field("PRAZORESGATEDT"), "Data do Prazo de Resgate");
        } else if (tipo == "IND") {
            e.grava("PrazoResgateIndefinido", std::string_view("Prazo indefinido"));
        }
    }

    // A date column; NULL writes no date (a made-up one would be sent) and is a memo line.
    void escreveData(ElementosDoFundo& e, std::string_view campo, const db::Field& coluna, const std::string& rotulo)
    {
        if (coluna.isNull()) {
            erro("Cadastro: Campo " + rotulo + " não informado" + noFundo());
            return;
        }
        const Date data = coluna.asDate();
        // The limit belongs to the redemption date alone, though the date of the first investment
        // uses this routine too. 31/12/2099 itself passes; a later date is reported and still
        // written.
        if (campo == "PrazoResgateData" && data > Date(2099, 12, 31))
            erroDoPrazo(LimiteData, FormatDateTime("dd/mm/yyyy", data));
        e.grava(campo, data);
    }

    void escreveAplicacaoInicial(ElementosDoFundo& e, db::TClientDataSet& fundo)
    {
        escreveData(e, "DataAplicacaoInicial", fundo.field("DTAPLICINICIAL"), "Data da Aplicação Inicial");
        e.grava("ValorAplicacaoInicial", QuantiaDe(fundo.field("VLRAPLICINICIAL")));
        // The quantity is rounded to four decimals and then shown with six: 1.23456 becomes 1.2346
        // and is written as "1.234600". The view points into a temporary string that lives until
        // the end of this statement, so it must not be kept in a variable.
        e.grava("QuantidadeInicialCotas", std::string_view(CotasDe(fundo.field("QTDINICIALCOTAS"))));
        // The unit value skips the four-decimal rounding so that a small price keeps its digits;
        // NULL gives an empty text, not a zero.
        e.grava("ValorInicialUnitarioCota", std::string_view(NumeroDe(fundo.field("VLRINICIALUNITCOTA"))));
    }

    void escreveObservacao(ElementosDoFundo& e, const std::string& observacao)
    {
        if (Trim(observacao).empty()) return;
        // A remark of one or two characters, such as "ab", is reported but still written below.
        if (ContaCaracteres(observacao) < 3)
            erro("Cadastro: Campo Observação deve ter mais de 2 caracteres" + noFundo());
        e.grava("Observacao", std::string_view(observacao));
    }

    TdmMensais& dm_;
    const ContextoExecucao& contexto_;
    PonteTela& ponte_;
    ArquivoPrevidencia arquivo_;
    // Assigned by etapas through inicia; nothing may use it before that.
    cfi::IXMLCadastrosFundosInvestimento_t raiz_;
    // Goes from false to true at the first gap and stays so for the rest of the run.
    bool comErro_ = false;
};

}  // namespace

void GeradorCadastroFundos::gera(const ContextoExecucao& contexto, PonteTela& ponte)
{
    // The writer is a temporary that lives for this one call, so no state passes from one run to
    // the next.
    EscritaCadastro(dm_, contexto, ponte).executa();
}

}  // namespace audesp::previdencia
