#include "services/TrataErro.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <system_error>
#include <vector>

#include "common/ErroArquivo.h"
#include "common/Texto.h"

namespace audesp {

namespace {

// How a message is completed from the error text.
enum class Complemento { Nenhum, Coluna, CampoDoConjunto, MensagemDaExcecao };

struct Traducao {
    // Every text must occur (without case) for the row to apply; the first row that applies wins.
    std::array<std::string_view, 2> contem;
    std::string_view mensagem;  // "{campo}" takes the column named by the error
    Complemento complemento = Complemento::Nenhum;
};

constexpr std::string_view kSomenteLeituraBanco =
    "O arquivo do banco de dados é somente leitura ou o usuário do sistema não tem permissão para alterá-lo!";
constexpr std::string_view kBancoAusente = "O arquivo do banco de dados não foi encontrado! Verifique o caminho do "
                                           "banco nas configurações do sistema (KOVA.INI).";
constexpr std::string_view kBancoAbertoPorOutro =
    "O banco de dados já está aberto por outro programa neste computador! Feche o outro programa (ou use o servidor "
    "Firebird) e tente novamente.";
constexpr std::string_view kRegistroBloqueado =
    "O registro está bloqueado por outro usuário. Tente novamente em alguns instantes!";
constexpr std::string_view kAlteracaoConcorrente =
    "O registro foi alterado por outro usuário ao mesmo tempo. Tente novamente!";
constexpr std::string_view kDiscoCheio = MotivoDoSistema(ENOSPC);
constexpr std::string_view kDiscoSomenteLeitura = MotivoDoSistema(EROFS);
constexpr std::string_view kSemPermissao = MotivoDoSistema(EACCES);
constexpr std::string_view kSemMemoria =
    "Não há memória suficiente para concluir a operação! Feche outros programas e tente novamente.";
constexpr std::string_view kSemRecursos =
    "O sistema não tem memória ou recursos livres para abrir o banco de dados! Feche outros programas e tente "
    "novamente.";
constexpr std::string_view kInteiroGrandeDemais =
    "O resultado de um cálculo do banco de dados passou do maior número inteiro que ele aceita! Verifique os valores "
    "lançados.";
constexpr std::string_view kRegistroExcluido =
    "O registro que seria alterado já foi excluído nesta mesma operação! Feche a tela, abra-a novamente e repita a "
    "operação.";
constexpr std::string_view kServidorInacessivel =
    "Não foi possível conectar ao servidor do banco de dados! Verifique se o servidor está ligado e acessível pela "
    "rede e se o endereço do banco nas configurações do sistema (KOVA.INI) está correto.";
constexpr std::string_view kNaoEhBanco =
    "O arquivo informado como banco de dados não é um banco de dados do Firebird ou está danificado! Verifique o "
    "caminho do banco nas configurações do sistema (KOVA.INI).";
constexpr std::string_view kBancoIncompleto =
    "O arquivo do banco de dados está vazio ou incompleto! Verifique o caminho do banco nas configurações do sistema "
    "(KOVA.INI) ou restaure uma cópia de segurança do banco.";
constexpr std::string_view kTabelaAusente =
    "A tabela {nome} não existe no banco de dados! Atualize a estrutura do banco de dados do sistema.";
constexpr std::string_view kColunaAusente =
    "A coluna {nome} não existe no banco de dados! Atualize a estrutura do banco de dados do sistema.";
constexpr std::string_view kLoginRecusado =
    "O servidor do banco de dados recusou o usuário ou a senha! Verifique o usuário do banco nas configurações do "
    "sistema e a senha (variável de ambiente ISC_PASSWORD).";

// Firebird's GDS codes (ibase.h) of the conditions recognised by code.
constexpr std::int64_t kGdsErroDeEntradaSaida = 335544344;   // isc_io_error: a file call of the engine failed
constexpr std::int64_t kGdsConflitoDeBloqueio = 335544345;   // isc_lock_conflict
constexpr std::int64_t kGdsDeadlock = 335544336;             // isc_deadlock
constexpr std::int64_t kGdsConflitoDeAlteracao = 335544451;  // isc_update_conflict
constexpr std::int64_t kGdsBancoSomenteLeitura = 335544765;  // isc_read_only_database
constexpr std::int64_t kGdsOutraInstancia = 335545107;       // isc_already_opened: by another engine instance
constexpr std::int64_t kGdsInteiroGrandeDemais = 335544779;  // isc_exception_integer_overflow
constexpr std::int64_t kGdsSemMemoria = 335740993;           // isc_virmemexh (gds__virmemexh)
constexpr std::int64_t kGdsOutroErro = 335544382;            // isc_random: a text of the engine without a code
constexpr std::int64_t kGdsFalhaDaConexao = 335544722;       // isc_net_connect_err: the server did not answer
constexpr std::int64_t kGdsHostDesconhecido = 335544704;     // isc_net_lookup_err: no such host
constexpr std::int64_t kGdsLoginRecusado = 335544472;        // isc_login
constexpr std::int64_t kGdsChamadaDoSistema = 335544373;     // isc_sys_request: a call of the system failed
constexpr std::int64_t kGdsVerificacaoInterna = 335544333;   // isc_bug_check: the engine stopped itself
constexpr std::int64_t kGdsNaoEhBanco = 335544323;           // isc_bad_db_format: not a database file
constexpr std::int64_t kGdsTabelaDesconhecida = 335544580;   // isc_dsql_relation_err: "Table unknown"
constexpr std::int64_t kGdsColunaDesconhecida = 335544578;   // isc_dsql_field_err: "Column unknown"

struct TraducaoPorCodigo {
    std::int64_t firebird;      // 0: any status (or none)
    int sistema;                // 0: no system error needed
    std::string_view mensagem;  // "{nome}" takes the name on the line after `linhaDoNome`
    // For a code that carries texts of every kind (isc_random): the engine's text it must carry.
    std::string_view textoDoMotor = {};
    // The line of the engine's text that the name of the object follows ("Table unknown").
    std::string_view linhaDoNome = {};
};

// The first row whose codes all occur wins.
constexpr TraducaoPorCodigo kTraducoesPorCodigo[] = {
    {kGdsOutraInstancia, 0, kBancoAbertoPorOutro},
    {kGdsErroDeEntradaSaida, ENOENT, kBancoAusente},
    {kGdsErroDeEntradaSaida, EACCES, kSomenteLeituraBanco},
    {kGdsErroDeEntradaSaida, EPERM, kSomenteLeituraBanco},
    {kGdsErroDeEntradaSaida, EROFS, kSomenteLeituraBanco},
    {kGdsBancoSomenteLeitura, 0, kSomenteLeituraBanco},
    {kGdsConflitoDeBloqueio, 0, kRegistroBloqueado},
    {kGdsConflitoDeAlteracao, 0, kAlteracaoConcorrente},
    {kGdsDeadlock, 0, kAlteracaoConcorrente},
    {kGdsInteiroGrandeDemais, 0, kInteiroGrandeDemais},
    {kGdsSemMemoria, 0, kSemMemoria},
    {kGdsOutroErro, 0, kRegistroExcluido, "cannot update erased record"},
    {kGdsChamadaDoSistema, EAGAIN, kSemRecursos},
    {kGdsChamadaDoSistema, ENOMEM, kSemRecursos},
    {kGdsVerificacaoInterna, 0, kSemRecursos, "cannot start"},
    {kGdsErroDeEntradaSaida, 0, kBancoIncompleto, "File size is less than expected"},
    {kGdsNaoEhBanco, 0, kNaoEhBanco},
    {kGdsTabelaDesconhecida, 0, kTabelaAusente, {}, "Table unknown"},
    {kGdsColunaDesconhecida, 0, kColunaAusente, {}, "Column unknown"},
    {kGdsLoginRecusado, 0, kLoginRecusado},
    {kGdsFalhaDaConexao, 0, kServidorInacessivel},
    {kGdsHostDesconhecido, 0, kServidorInacessivel},
    {0, ENOMEM, kSemMemoria},
};

template <typename T>
bool contem(const std::vector<T>& codigos, T codigo)
{
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

std::vector<std::string> linhas(std::string_view texto)
{
    std::vector<std::string> out;
    for (std::string linha : Divide(texto, '\n')) {
        linha = Trim(linha);
        if (!linha.empty() && linha.front() == '-') linha = Trim(std::string_view(linha).substr(1));
        if (!linha.empty()) out.push_back(linha);
    }
    return out;
}

// The line after the one that reads `anterior` (without case): the name Firebird gives there.
std::string nomeDepoisDe(std::string_view texto, std::string_view anterior)
{
    const auto ls = linhas(texto);
    for (std::size_t i = 0; i + 1 < ls.size(); ++i)
        if (MesmoTextoSemCaixa(ls[i], anterior)) return ls[i + 1];
    return {};
}

// The rows of the table first, then the cause of a failed file call (MotivoDoSistema).
std::optional<std::string> traducaoPorCodigo(const CodigosDoErro& c, std::string_view texto)
{
    for (const TraducaoPorCodigo& t : kTraducoesPorCodigo) {
        if (t.firebird != 0 && !contem(c.firebird, t.firebird)) continue;
        if (t.sistema != 0 && !contem(c.sistema, t.sistema)) continue;
        if (!t.textoDoMotor.empty() && texto.find(t.textoDoMotor) == std::string_view::npos) continue;
        if (t.linhaDoNome.empty()) return std::string(t.mensagem);
        const std::string nome = nomeDepoisDe(texto, t.linhaDoNome);
        if (!nome.empty()) return SubstituiTodos(t.mensagem, "{nome}", nome);
    }
    for (const int numero : c.sistema)
        if (const std::string_view motivo = MotivoDoSistema(numero); !motivo.empty()) return std::string(motivo);
    return std::nullopt;
}

// The errno of a code of the system's or the generic category; nothing for any other category.
std::vector<int> numeroDoSistema(const std::error_code& codigo)
{
    if (!codigo) return {};
    if (codigo.category() == std::generic_category() || codigo.category() == std::system_category())
        return {codigo.value()};
    return {};
}

CodigosDoErro codigosDe(const std::exception& erro)
{
    // The database layer's errors and ErroArquivo.
    if (const auto* e = dynamic_cast<const ErroComCodigos*>(&erro)) return e->codigosDoErro();
    if (const auto* e = dynamic_cast<const std::system_error*>(&erro)) return {{}, numeroDoSistema(e->code())};
    return {};
}

// More specific texts first: Firebird chains several lines (a lock conflict also says "deadlock"
// and "update conflicts", a truncation also says "arithmetic exception").
constexpr Traducao kTraducoes[] = {
    {{"FOREIGN KEY", "references are present"},
     "Este registro não pode ser excluído ou alterado, pois está sendo utilizado em outro cadastro!"},
    {{"FOREIGN KEY", "reference target does not exist"},
     "O registro relacionado informado não existe no cadastro de origem!"},
    {{"violation of FOREIGN KEY", ""}, "Operação não permitida: o registro está relacionado a outro cadastro!"},
    {{"violation of PRIMARY or UNIQUE KEY", ""},
     "Registro já cadastrado! Não é permitido gravar um registro em duplicidade."},
    {{"attempt to store duplicate value", ""},
     "Registro já cadastrado! Não é permitido gravar um registro em duplicidade."},
    {{"lock conflict", ""}, kRegistroBloqueado},
    {{"update conflicts with concurrent update", ""}, kAlteracaoConcorrente},
    {{"deadlock", ""}, kAlteracaoConcorrente},
    {{"validation error for column", "*** null ***"},
     "O campo {campo} é de preenchimento obrigatório!",
     Complemento::Coluna},
    {{"validation error for column", ""}, "O valor informado para o campo {campo} não é válido!", Complemento::Coluna},
    {{"violates CHECK constraint", ""}, "O valor informado não é aceito pelas regras de validação do banco de dados!"},
    {{"string right truncation", ""}, "O texto informado é maior que o tamanho permitido para o campo!"},
    {{"numeric value is out of range", ""}, "O valor informado é maior que o permitido para o campo!"},
    {{"divide by zero", ""}, "Divisão por zero em um cálculo do banco de dados!"},
    {{"arithmetic exception", ""}, "Erro de cálculo ou de tamanho de campo no banco de dados!"},
    {{"connection lost", ""}, "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
    {{"connection shutdown", ""}, "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
    {{"Error writing data to the connection", ""},
     "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
    {{"Error reading data from the connection", ""},
     "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
    {{"Unable to complete network request", ""},
     "A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente."},
    {{"object ", " in use"}, "O objeto está em uso por outro usuário ou processo. Tente novamente mais tarde!"},
    // Opening the database file.
    {{"Error while trying to open file", "No such file or directory"}, kBancoAusente},
    {{"Database already opened with engine instance", ""}, kBancoAbertoPorOutro},
    {{"no permission for read-write access", ""}, kSomenteLeituraBanco},
    {{"attempt to write a readonly database", ""}, kSomenteLeituraBanco},
    {{"I/O error", "Permission denied"}, kSomenteLeituraBanco},
    // Files of the system: the Excel library and the operating system.
    {{"Error creating output xlsx file", ""},
     "Não foi possível criar a planilha do Excel! Verifique se a pasta existe, se há permissão para gravar nela e se o "
     "arquivo não está aberto em outro programa."},
    {{"while creating the xlsx file", ""},
     "Não foi possível gravar a planilha do Excel! Verifique o espaço livre no disco."},
    {{"a tmpfile", ""}, "Não foi possível gravar a planilha do Excel! Verifique o espaço livre no disco."},
    {{"exceeds Excel's limit", ""}, "Um valor passa do limite que o Excel aceita numa célula ou num nome!"},
    {{"No space left on device", ""}, kDiscoCheio},
    {{"Read-only file system", ""}, kDiscoSomenteLeitura},
    {{"Permission denied", ""}, kSemPermissao},
    // The dataset's own text of a field its query lacks, the suite's words ("<dataset>: Field 'X' not found").
    {{"Field '", "' not found"},
     "O campo {campo} não foi encontrado nos dados lidos do banco de dados! Atualize a estrutura do banco de dados do "
     "sistema.",
     Complemento::CampoDoConjunto},
    {{"exception ", ""}, "", Complemento::MensagemDaExcecao},
};

bool contemSemCaixa(const std::string& textoMaiusculo, std::string_view parte)
{
    return parte.empty() || textoMaiusculo.find(Maiusculas(parte)) != std::string::npos;
}

// The column of 'validation error for column "T"."C", value ...' (or an unquoted C), as T.C.
std::string colunaDoErro(std::string_view texto)
{
    const std::string maiusculo = Maiusculas(texto);
    const std::string marca = "FOR COLUMN ";
    const size_t inicio = maiusculo.find(marca);
    if (inicio == std::string::npos) return {};
    std::string_view resto = texto.substr(inicio + marca.size());
    const size_t fim = resto.find_first_of(",\r\n");
    return SubstituiTodos(Trim(resto.substr(0, fim == std::string_view::npos ? resto.size() : fim)), "\"", "");
}

// The field of the dataset's "Field 'X' not found".
std::string campoDoConjunto(std::string_view texto)
{
    const std::string_view marca = "Field '";
    const std::size_t inicio = texto.find(marca);
    if (inicio == std::string_view::npos) return {};
    const std::string_view resto = texto.substr(inicio + marca.size());
    return std::string(resto.substr(0, resto.find('\'')));
}

// A user exception reads "exception <number>", then its name, then its message.
std::optional<std::string> mensagemDaExcecao(std::string_view texto)
{
    const auto ls = linhas(texto);
    for (size_t i = 0; i < ls.size(); ++i) {
        const std::string& l = ls[i];
        if (!Maiusculas(l).starts_with("EXCEPTION ") || SoNumeros(l.substr(10)) != Trim(l.substr(10))) continue;
        if (Trim(l.substr(10)).empty()) continue;
        // Then the exception's name and its message; lines after it say where it was raised.
        if (i + 2 < ls.size()) return ls[i + 2];
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TraduzErro(std::string_view textoErro)
{
    const std::string maiusculo = Maiusculas(textoErro);
    for (const Traducao& t : kTraducoes) {
        if (!contemSemCaixa(maiusculo, t.contem[0]) || !contemSemCaixa(maiusculo, t.contem[1])) continue;
        switch (t.complemento) {
        case Complemento::Nenhum:
            return std::string(t.mensagem);
        case Complemento::Coluna:
            return SubstituiTodos(t.mensagem, "{campo}", colunaDoErro(textoErro));
        case Complemento::CampoDoConjunto:
            return SubstituiTodos(t.mensagem, "{campo}", campoDoConjunto(textoErro));
        case Complemento::MensagemDaExcecao:
            if (auto m = mensagemDaExcecao(textoErro)) return m;
            continue;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TraduzErro(std::string_view textoErro, const CodigosDoErro& codigos)
{
    if (auto m = traducaoPorCodigo(codigos, textoErro)) return m;
    return TraduzErro(textoErro);
}

std::string TextoTecnico(const std::exception& erro)
{
    if (const auto* e = dynamic_cast<const ErroComCodigos*>(&erro); e && !e->textoDoErro().empty())
        return e->textoDoErro();
    return erro.what();
}

// The table the statement named in an error's context ("ao executar: UPDATE T ..."), or empty.
static std::string tabelaDoComando(std::string_view texto)
{
    const std::string maiusculo = Maiusculas(texto);
    const auto comando = maiusculo.find("AO EXECUTAR: ");
    if (comando == std::string::npos) return {};
    for (const std::string_view marca :
         {"UPDATE ", "INSERT INTO ", "DELETE FROM ", "UPDATE OR INSERT INTO ", " FROM "}) {
        auto inicio = maiusculo.find(marca, comando);
        if (inicio == std::string::npos) continue;
        inicio += marca.size();
        const auto fim = maiusculo.find_first_of(" (\r\n;", inicio);
        return SubstituiTodos(
            Trim(std::string_view(texto).substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio)),
            "\"", "");
    }
    return {};
}

std::optional<std::string> TraduzErro(const std::exception& erro)
{
    try {
        if (dynamic_cast<const std::bad_alloc*>(&erro)) return std::string(kSemMemoria);
        const CodigosDoErro codigos = codigosDe(erro);
        // A row another user held past the wait, or changed meanwhile: the statement names its table.
        if (contem(codigos.firebird, kGdsDeadlock) || contem(codigos.firebird, kGdsConflitoDeAlteracao) ||
            contem(codigos.firebird, kGdsConflitoDeBloqueio)) {
            const std::string tabela = tabelaDoComando(erro.what());
            if (!tabela.empty())
                return "Um registro da tabela " + tabela +
                       " está em uso ou foi alterado por outro usuário: nada foi gravado. Tente novamente quando ele "
                       "terminar!";
        }
        return TraduzErro(TextoTecnico(erro), codigos);
    } catch (...) {
        return std::nullopt;  // no memory for the texts: the caller shows the technical text
    }
}

std::string TextoDoErro(const std::exception& erro) { return TraduzErro(erro).value_or(TextoTecnico(erro)); }

ErroDescrito DescreveErro(const std::exception& erro, const std::string& contexto)
{
    const auto comContexto = [&contexto](std::string texto) {
        return contexto.empty() ? texto : contexto + QuebraLinha() + texto;
    };
    if (auto traducao = TraduzErro(erro)) return {comContexto(std::move(*traducao)), TextoTecnico(erro)};
    return {comContexto(TextoTecnico(erro)), {}};
}

namespace {

bool mostra(Dialogos& dialogos, const std::optional<std::string>& mensagem, std::string_view textoErro)
{
    if (!mensagem) return false;
    dialogos.MostraMensagemComDetalhe(*mensagem, std::string(textoErro), TipoDialogo::mtWarning);
    return true;
}

}  // namespace

bool TrataErro(Dialogos& dialogos, std::string_view textoErro)
{
    return mostra(dialogos, TraduzErro(textoErro), textoErro);
}

bool TrataErro(Dialogos& dialogos, const std::exception& erro)
{
    return mostra(dialogos, TraduzErro(erro), TextoTecnico(erro));
}

}  // namespace audesp
