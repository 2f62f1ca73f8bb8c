#include "tools/reenvio/PesquisasCadastro.h"

#include "common/Formatacao.h"
#include "common/Texto.h"
#include "data/Valores.h"
#include "settings/ConfiguracaoSuite.h"
#include "settings/IniFile.h"
#include "settings/Sessao.h"

namespace audesp {

namespace {

// Conditions joined by AND, each with its values bound under names of its own.
class Condicoes {
public:
    void adiciona(const std::string& condicao) { partes_.push_back(condicao); }
    // `modelo` with ":V" where the value goes.
    void adiciona(const std::string& modelo, db::Value valor)
    {
        const std::string nome = "P" + std::to_string(++n_);
        std::string condicao = modelo;
        condicao.replace(condicao.find(":V"), 2, ":" + nome);
        partes_.push_back(condicao);
        p_.set(nome, std::move(valor));
    }
    std::string onde() const
    {
        std::string t;
        for (const std::string& c : partes_) t += (t.empty() ? " WHERE " : " AND ") + c;
        return t;
    }
    db::Params& parametros() { return p_; }

private:
    std::vector<std::string> partes_;
    db::Params p_;
    int n_ = 0;
};

// A masked edit's text with its blanks as the one-character wildcard, followed by "%".
std::string Mascara(const std::string& texto)
{
    std::string t = texto;
    for (char& c : t)
        if (c == ' ') c = '_';
    return t + "%";
}

// Whether a masked edit holds anything besides its literals and blanks.
bool Digitado(const std::string& texto)
{
    for (char c : texto)
        if (c != ' ' && c != '.' && c != '/' && c != '_') return true;
    return false;
}

bool Inteiro(const std::string& texto, std::int64_t& n) { return TryStrToInt64(Trim(texto), n); }

const std::string SelecaoFornecedores =
    "SELECT CODIF AS CODIGO, NOME, NOM_FANT AS NOME_FANTASIA, CEPCI AS CIDADE, INSMF FROM DESFOR";
const std::string SelecaoContratos = "SELECT CODIGO, DTASSI, DTPUBL, OBJETO, VALCON FROM CONTRATOS";
const std::string SelecaoEmpenhos =
    "SELECT DESPES.LICIT,DESPES.NEMPG,DESPES.TPEM,DESPES.PROC,DESPES.FICHA,DESPES.DATAE,DESFOR.NOME,"
    "DESPES.VADEM,DESPES.ANULA, DESPES.DTPAG, DESPES.VAPAG,DESDIS.CODLO,DESDIS.CFPRO,DESPES.CATEC,ORDCRE,"
    "DESPES.DESCO, DESPES.PKEMP,DESDIS.BALCO,DESDIS.EXTRA,DESPES.SUBEM,DESPES.CODIF,DESPES.NUMPED,"
    "DESPES.REFORCO,DESPESAD.PKEMP PRESTOU_CONTA,DESDIS.EMPRESA,DESPES.VINGRUPO,DESPES.VINCODIGO, "
    "UPPER(CAST(SUBSTRING(DESPES.PRODU FROM 1 FOR 255) AS VARCHAR(255))) AS HISTORICO";
const std::string JuncaoEmpenhos =
    " FROM DESPES INNER JOIN DESFOR ON DESFOR.CODIF=DESPES.CODIF INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
    "LEFT JOIN DESPESAD ON DESPES.PKEMP=DESPESAD.PKEMP ";
constexpr const char* NenhumaLinha = " WHERE 1 = 0";
const std::string FornecedoresVazio = SelecaoFornecedores + NenhumaLinha;
const std::string ContratosVazio = SelecaoContratos + NenhumaLinha;
const std::string EmpenhosVazio = SelecaoEmpenhos + JuncaoEmpenhos + NenhumaLinha;

}  // namespace

const Pesquisa PesquisaDeFornecedores{"cdsFornecedor", FornecedoresVazio.c_str()};
const Pesquisa PesquisaDeContratos{"cdsContratos", ContratosVazio.c_str()};
const Pesquisa PesquisaDeEmpenhos{"cdsEmpenhos", EmpenhosVazio.c_str()};

ConsultaPesquisa PesquisaFornecedores(OpcaoFornecedor opcao, bool contem, const std::string& texto)
{
    std::string sql = SelecaoFornecedores;
    db::Params p;
    const std::string t = Trim(texto);
    if (!t.empty()) {
        const std::string inicio = contem ? "%" : "";
        switch (opcao) {
        case OpcaoFornecedor::Codigo:
            sql += " WHERE CAST(CODIF AS VARCHAR(12)) LIKE CAST(:TEXTO AS VARCHAR(1000))";
            p.set("TEXTO", t);
            break;
        case OpcaoFornecedor::RazaoSocial:
            sql += " WHERE UPPER(NOME) LIKE CAST(:TEXTO AS VARCHAR(1000))";
            p.set("TEXTO", inicio + Maiusculas(t) + "%");
            break;
        case OpcaoFornecedor::NomeFantasia:
            sql += " WHERE UPPER(NOM_FANT) LIKE CAST(:TEXTO AS VARCHAR(1000))";
            p.set("TEXTO", inicio + Maiusculas(t) + "%");
            break;
        case OpcaoFornecedor::Documento:
            sql += " WHERE INSMF LIKE CAST(:TEXTO AS VARCHAR(1000))";
            p.set("TEXTO", inicio + t + "%");
            break;
        }
    }
    return {sql + " ORDER BY NOME", p};
}

std::filesystem::path ArquivoIniCompras(Sessao& sessao)
{
    std::string nome = sessao.Audesp().Caminho("FERRAMENTAS", "INI_COMPRAS");
    if (nome.empty()) nome = "COMPRAS.INI";
    return std::filesystem::path(LocalizaIni(sessao.Suite(), nome, false)) / nome;
}

namespace {
constexpr const char* SecaoFornecedor = "FrmPesqFornecedor";
}

std::optional<OpcaoFornecedor> UltimaOpcaoFornecedor(const std::filesystem::path& iniCompras)
{
    const int opcao = IniFile(iniCompras).ReadInteger(SecaoFornecedor, "OPC", -1);
    if (opcao < static_cast<int>(OpcaoFornecedor::Codigo) || opcao > static_cast<int>(OpcaoFornecedor::Documento))
        return std::nullopt;
    return static_cast<OpcaoFornecedor>(opcao);
}

void GravaOpcaoFornecedor(const std::filesystem::path& iniCompras, OpcaoFornecedor opcao)
{
    IniFile(iniCompras).WriteInteger(SecaoFornecedor, "OPC", static_cast<int>(opcao));
}

ConsultaPesquisa PesquisaContratos(const FiltroContratos& f)
{
    Condicoes c;
    const std::string codigo = Trim(f.codigo);
    if (!codigo.empty() && codigo != "/") c.adiciona("CODIGO = :V", codigo);
    if (f.assinatura) c.adiciona("DTASSI = :V", *f.assinatura);
    if (f.publicacao) c.adiciona("DTPUBL = :V", *f.publicacao);
    if (!f.objeto.empty())
        c.adiciona("OBJETO LIKE CAST(:V AS VARCHAR(1000))", (f.objeto[0] == ';' ? "%" : "") + f.objeto);
    return {SelecaoContratos + c.onde(), c.parametros()};
}

const char* const ConsultaConvenios =
    "select cadconv.*,desfor.nome nomefor, CASE WHEN cadconv.TIPO SIMILAR TO '[0-9]+' AND CAST(cadconv.TIPO AS "
    "INTEGER) > 3 THEN 'RECEBIDO' ELSE 'CONCEDIDO' END AS TIPO_R_C from cadconv left join desfor on desfor.codif = "
    "cadconv.codif";
const char* const ConsultaAditamentosContrato =
    "SELECT CONTRATO, DTLAN, TERMO, DATAENCERRAMENTO, VALOR, SUBSTRING(DESCRICAO FROM 1 FOR 60) AS DESCRICAO, "
    "REENVIO FROM CONTRATOSADITAMENTO ORDER BY CONTRATO";
const char* const ConsultaAditamentosConvenio =
    "SELECT CONVENIO, DTLAN, SUBSTRING(DESCRICAO FROM 1 FOR 60) AS DESCRICAO, VALOR, REENVIO FROM "
    "CADCONVADITAMENTO ORDER BY CONVENIO";
const Pesquisa PesquisaDeConvenios{"cdsConvenios", ConsultaConvenios};
const Pesquisa PesquisaDeAditamentosContrato{"cdsAditamentos", ConsultaAditamentosContrato};
const Pesquisa PesquisaDeAditamentosConvenio{"cdsAditamentos", ConsultaAditamentosConvenio};

std::string CompletaPedido(const std::string& pedido, const std::string& exercicio)
{
    const std::string t = Trim(pedido);
    if (t.size() >= 8) return t;
    int numero = 0;
    if (!TryStrToInt(Trim(pedido.substr(0, std::min<std::size_t>(5, pedido.size()))), numero)) return {};
    const std::string ano = exercicio.size() >= 4 ? exercicio.substr(2, 2) : exercicio;
    return PreencheZeros(5, std::to_string(numero)) + "/" + ano;
}

ConsultaEmpenhos PesquisaEmpenhos(const FiltroEmpenhos& f)
{
    Condicoes c;
    std::int64_t n = 0;
    if (Inteiro(f.empenho, n)) c.adiciona("DESPES.NEMPG = :V", Trim(f.empenho));
    if (!Trim(f.pedido).empty() && Trim(f.pedido) != "/") c.adiciona("DESPES.NUMPED = :V", Trim(f.pedido));
    if (!Trim(f.reserva).empty()) c.adiciona("DESPES.RESERVA = :V", Trim(f.reserva));
    if (!Trim(f.historico).empty())
        c.adiciona("UPPER(SUBSTRING(DESPES.PRODU FROM 1 FOR 255)) LIKE CAST(:V AS VARCHAR(1000))",
                   "%" + Maiusculas(Trim(f.historico)) + "%");
    if (!Trim(f.planoConta).empty())
        c.adiciona("DESDIS.BALCO LIKE CAST(:V AS VARCHAR(1000))", Trim(f.planoConta) + "%");
    if (!Trim(f.processo).empty()) c.adiciona("DESPES.PROC = :V", Trim(f.processo));
    if (!Trim(f.codigoVinculo).empty()) c.adiciona("DESPES.VINCODIGO = :V", Trim(f.codigoVinculo));
    if (!Trim(f.grupoVinculo).empty())
        c.adiciona("DESPES.VINGRUPO LIKE CAST(:V AS VARCHAR(1000))", Trim(f.grupoVinculo) + "%");
    if (f.data) c.adiciona("DESPES.DATAE = :V", *f.data);
    if (Inteiro(f.entidade, n)) c.adiciona("DESDIS.EMPRESA = :V", n);
    if (Inteiro(f.ficha, n)) c.adiciona("DESPES.FICHA = :V", n);
    if (!Trim(f.local).empty()) c.adiciona("DESDIS.CODLO LIKE CAST(:V AS VARCHAR(1000))", Mascara(f.local));
    if (Digitado(f.funcional)) c.adiciona("DESDIS.CFPRO LIKE CAST(:V AS VARCHAR(1000))", Mascara(f.funcional));
    if (Digitado(f.categoria)) c.adiciona("DESPES.CATEC LIKE CAST(:V AS VARCHAR(1000))", Mascara(f.categoria));
    const std::vector<std::string> palavras = Divide(f.fornecedor, ';');
    for (std::size_t i = 0; i < palavras.size(); ++i) {
        const std::string palavra = Maiusculas(Trim(palavras[i]));
        if (palavra.empty()) continue;
        c.adiciona("UPPER(DESFOR.NOME) LIKE CAST(:V AS VARCHAR(1000))", (i == 0 ? "" : "%") + palavra + "%");
    }
    if (Inteiro(f.codigoFornecedor, n)) c.adiciona("DESPES.CODIF = :V", n);
    if (!Trim(f.tipo).empty()) c.adiciona("DESPES.TPEM = :V", Trim(f.tipo));
    if (f.pagos != f.aPagar)
        c.adiciona(f.pagos ? "DESPES.VAPAG<>0" : "DESPES.VADEM-(DESPES.VAPAG+DESPES.ANULA)>0 AND DESPES.VADEM>0");
    std::string linhas;
    for (const auto& [marcado, condicao] :
         {std::pair{f.orcamentaria, "DESDIS.EXTRA='N' "},
          std::pair{f.restos, "(DESDIS.BALCO LIKE '3211%' AND DESDIS.EXTRA='S' )"},
          std::pair{f.extras, "(DESDIS.BALCO NOT LIKE '3211%' AND DESDIS.EXTRA='S' )"}})
        if (marcado) linhas += (linhas.empty() ? "" : " OR ") + std::string(condicao);
    if (!linhas.empty()) c.adiciona("(" + linhas + ")");
    const std::string onde = c.onde();
    db::Params comTipos = c.parametros();
    std::string tipos;
    for (std::size_t i = 0; i < f.tipos.size(); ++i) {
        const std::string nome = "T" + std::to_string(i);
        tipos += (tipos.empty() ? "DESPES.TIPO = :" : " OR DESPES.TIPO = :") + nome;
        comTipos.set(nome, f.tipos[i]);
    }
    const std::string filtroTipos =
        tipos.empty() ? std::string() : (onde.empty() ? " WHERE (" : " AND (") + tipos + ")";
    ConsultaEmpenhos r;
    r.linhas = SelecaoEmpenhos + JuncaoEmpenhos + onde + filtroTipos + " ORDER BY DESPES.NEMPG";
    r.totais =
        "SELECT COUNT(NEMPG) AS QUANT, SUM(DESPES.VADEM) AS VADEM, SUM(DESPES.VAPAG) AS VAPAG" + JuncaoEmpenhos + onde;
    r.parametrosLinhas = comTipos;
    r.parametrosTotais = c.parametros();
    return r;
}

TotaisEmpenhos SomaEmpenhos(db::Connection& conexao, const ConsultaEmpenhos& consulta)
{
    const db::QueryResult r = conexao.query(consulta.totais, consulta.parametrosTotais);
    const auto quantia = [](const db::Value& v) {
        const auto* d = std::get_if<Decimal>(&v);
        return d ? *d : Decimal{};
    };
    const auto& linha = r.rows.at(0);
    const auto* n = std::get_if<std::int64_t>(&linha[0]);
    return {n ? *n : 0, quantia(linha[1]), quantia(linha[2])};
}

std::vector<std::string> TiposDeEmpenho(db::Connection& conexao)
{
    std::vector<std::string> tipos;
    for (const auto& l : conexao
                             .query("SELECT DISTINCT TIPO FROM DESPES WHERE TIPO IN ('PE', 'DJ', 'CE', 'ID', 'DV', "
                                    "'MO', 'AA', 'IC', 'IF', 'IN') ORDER BY TIPO")
                             .rows)
        tipos.push_back(Trim(data::textoDe(l[0])));
    return tipos;
}

bool GrupoDeVinculoExiste(db::Connection& conexao, const std::string& grupo)
{
    return !db::isNull(
        conexao.scalar("SELECT FIRST 1 1 FROM VINGRUPO WHERE VINGRUPO LIKE CAST(:GRUPO AS VARCHAR(1000))",
                       db::Params{{"GRUPO", Trim(grupo) + "%"}}));
}

bool CodigoDeVinculoExiste(db::Connection& conexao, const std::string& grupo, const std::string& codigo)
{
    return !db::isNull(conexao.scalar("SELECT FIRST 1 1 FROM VINCODIGO WHERE VINGRUPO LIKE CAST(:GRUPO AS "
                                      "VARCHAR(1000)) AND VINCODIGO LIKE CAST(:CODIGO AS VARCHAR(1000))",
                                      db::Params{{"GRUPO", Trim(grupo) + "%"}, {"CODIGO", Trim(codigo) + "%"}}));
}

bool EntidadeExiste(db::Connection& conexao, const std::string& entidade)
{
    std::int64_t n = 0;
    if (!Inteiro(entidade, n)) return false;
    return !db::isNull(conexao.scalar("SELECT FIRST 1 1 FROM TABEMPRESA WHERE EMPRESA = :E", db::Params{{"E", n}}));
}

std::string CodigoDeVinculoComTresDigitos(const std::string& codigo)
{
    std::int64_t n = 0;
    if (!Inteiro(codigo, n) || n < 0) return codigo;
    return PreencheZeros(3, std::to_string(n));
}

DestaqueDoEmpenho DestaqueDe(const LinhaDeEmpenho& l)
{
    DestaqueDoEmpenho d;
    const std::string tpem = Trim(l.tpem);
    if (Trim(l.extra) == "S")
        d.cor = Trim(l.balco).starts_with("3211") ? CorDoEmpenho::Marinho : CorDoEmpenho::Vermelho;
    if (tpem == "AD" && l.prestouConta) d.cor = CorDoEmpenho::Verde;
    if (tpem == "RD") d.cor = CorDoEmpenho::Roxo;
    d.negrito = !Trim(l.reforco).empty();
    return d;
}

}  // namespace audesp
