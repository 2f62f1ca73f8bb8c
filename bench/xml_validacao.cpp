// Validating a large current-account document (200,000 items, written by the program) against the
// program's own schema of its unit: the program's streaming validator next to
// `xmllint --stream --noout --schema` on the same file and schema, with 0, 1,000 and 100,000 invalid
// items, to see the time grow with the file and stay flat in the number of errors; the two sides take
// turns (bench/Comparacao.h). Under each line: the file's size, each side's rate at its median time,
// the errors the validator reported and xmllint's exit status.

#include "xml/tribunal/AUDESP_CONTASCORRENTES_2021_A.h"

#include "Comparacao.h"

#include "xml/EscritorXsd.h"
#include "xml/SalvaXmlAudesp.h"
#include "xml/ValidadorXsd.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace audesp;
using namespace audesp::AUDESP_CONTASCORRENTES_2021_A;
// The program's maker on the banner; nothing recorded among the recent files.
const AutoriaXml Autoria;

constexpr int Itens = 200000;

// The schema files and one document per count of invalid items, in a folder removed at the end.
class Arquivos {
public:
    Arquivos() : pasta_(std::filesystem::temp_directory_path() / ("bench_validacao_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(pasta_);
        for (const ArquivoXsd& xsd : EscreveXsd(unidade)) std::ofstream(pasta_ / xsd.nome) << xsd.texto;
    }
    ~Arquivos()
    {
        std::error_code erro;
        std::filesystem::remove_all(pasta_, erro);
    }

    std::filesystem::path esquema() const { return pasta_ / (std::string(unidade.nome) + ".xsd"); }

    const std::filesystem::path& documento(int invalidos)
    {
        auto& arquivo = documentos_[invalidos];
        if (arquivo.empty()) {
            arquivo = pasta_ / ("CONTAS_" + std::to_string(invalidos) + ".XML");
            escreve(arquivo, invalidos);
        }
        return arquivo;
    }

private:
    static void escreve(const std::filesystem::path& arquivo, int invalidos)
    {
        TXMLDocument documento;
        auto raiz = documento.GetDocBinding<TXMLCCDetalheMovimentoMensal_t>("DetalheMovimentoMensal");
        unidade.DeclaraNamespaces(*raiz);
        auto descritor = raiz->GetDescritor();
        descritor->SetAnoExercicio("2024");
        descritor->SetEntidade(12345);
        descritor->SetDataCriacaoXML(Date(2024, 4, 10));
        descritor->SetMesExercicio(3);
        auto lista = raiz->GetContasCorrentes()->Add()->GetDisponibilidadeFinanceira();
        const int passo = invalidos == 0 ? 0 : Itens / invalidos;
        for (int i = 0; i < Itens; ++i) {
            auto item = lista->Add();
            if (passo != 0 && i % passo == 0)
                item->ChildNode("Entidade")->SetText("doze");  // not an integer
            else
                item->SetEntidade(12345);
            item->SetFonteRecursos(std::to_string(1 + i % 9));
            item->SetCodigoAplicacao("110.000");
            item->SetContaContabil(std::to_string(111110000 + i % 5000));
            auto movimento = item->GetMovimentoContabil();
            movimento->SetSaldoInicial(Decimal(i));
            movimento->SetNatInicial("D");
            movimento->SetMovimentoCredito(Decimal::fromScaled(i * 7, 2));
            movimento->SetMovimentoDebito("0.00");
            movimento->SetSaldoFinal(Decimal::fromScaled(static_cast<__int128>(i) * 93, 2));
            movimento->SetNatFinal("C");
        }
        SalvaXmlAudesp(documento, arquivo, "", Autoria);
    }

    std::filesystem::path pasta_;
    std::map<int, std::filesystem::path> documentos_;
};

Arquivos& arquivos()
{
    static Arquivos unicos;
    return unicos;
}

double megabytes(const std::filesystem::path& arquivo)
{
    return static_cast<double>(std::filesystem::file_size(arquivo)) / 1e6;
}

// xmllint on the same file and schema, its messages thrown away.
int rodaXmllint(const std::filesystem::path& esquema, const std::filesystem::path& documento)
{
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string esquemaTexto = esquema.string();
    const std::string documentoTexto = documento.string();
    char* argumentos[] = {const_cast<char*>("xmllint"),
                          const_cast<char*>("--stream"),
                          const_cast<char*>("--noout"),
                          const_cast<char*>("--schema"),
                          const_cast<char*>(esquemaTexto.c_str()),
                          const_cast<char*>(documentoTexto.c_str()),
                          nullptr};
    pid_t filho = 0;
    const int erro = posix_spawnp(&filho, "xmllint", &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) return -1;
    int status = 0;
    waitpid(filho, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main()
{
    const EsquemaXsd esquema(arquivos().esquema());  // compiled once, as a session does
    for (const int invalidos : {0, 1000, 100000}) {
        const auto& documento = arquivos().documento(invalidos);
        std::size_t erros = 0;
        int saida = 0;
        const bench::Tempos t = bench::Compara(
            "validação, " + std::to_string(invalidos) + " itens inválidos",
            [&] {
                const ResultadoValidacao resultado = esquema.Valida(documento, 1000000);
                erros = resultado.erros.size() + resultado.errosNaoGuardados;
            },
            [&] { saida = rodaXmllint(arquivos().esquema(), documento); });
        if (saida < 0) std::printf("  xmllint não pôde ser executado\n");
        const double mb = megabytes(documento);
        std::printf("  %.1f MB; programa %.1f MB/s, %zu erros; xmllint %.1f MB/s, saída %d\n", mb,
                    mb / bench::Mediana(t.projeto), erros, mb / bench::Mediana(t.base), saida);
    }
    return 0;
}
