// The XML viewer's window on a large current-account document, as the program writes it: the file
// opened through the window ("Carregando Arquivo...": its text, then its parse state) and validated
// ("Validar": the root read for its schema location, the schema found by it and compiled, the document
// read as a stream), next to `xmllint --stream --noout --schema` on the same file and schema, and next
// to a plain read of the file into memory (the floor of any road); the sides take turns
// (bench/Comparacao.h). The window's peak memory is printed beside the file's size: the process's
// peak resident memory during its road (a window of its own each time), and how much of it the road
// added to the idle process; then the time the window took to paint its first screen. Then the tree
// tab on the open document: its first ten records unfolded one after the other, each as the user sees
// it (the window's pending work done and the tree painted), next to the bare reading of what they
// show (the records' children read from the text); the window's peak memory meanwhile, and how many
// records the tree read.
//
// About 200 MB (360,000 items), or $AUDESP_BENCH_ITENS items (a quick run: 20000). The file is written
// by a child process, so that the writer's memory is not the window's.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "BancoDoBench.h"
#include "Comparacao.h"
#include "DocumentoContasCorrentes.h"
#include "Xmllint.h"
#include "common/LeituraArquivo.h"
#include "data/TDM.h"
#include "desktop/tools/visualizador/ModeloArvoreXml.h"
#include "desktop/tools/visualizador/TFormXmlEdit.h"
#include "settings/Sessao.h"
#include "support/TdmDeTeste.h"
#include "tools/visualizador/ElementosDoTexto.h"
#include "tools/visualizador/LeituraDaRaiz.h"
#include "xml/EscritorXsd.h"

namespace {

using namespace audesp;
namespace fs = std::filesystem;

constexpr const char* Cnpj = "46.351.026/0001-85";

int itens()
{
    const char* pedido = std::getenv("AUDESP_BENCH_ITENS");
    return pedido != nullptr && std::atoi(pedido) > 0 ? std::atoi(pedido) : 360000;
}

// The document written in a child process: the writer holds its tree whole, the window must not pay
// for it.
bool escreveEmOutroProcesso(const fs::path& arquivo, int quantos)
{
    const pid_t filho = fork();
    if (filho == 0) {
        bench::EscreveContasCorrentes(arquivo, quantos, 0, CalculaNomeSchema(2024).CONTASCORRENTES);
        std::_Exit(0);
    }
    int status = 0;
    return filho > 0 && waitpid(filho, &status, 0) == filho && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The document in <pasta>/xml, the unit's schemas in <pasta>/dadoscontabeis (where the document's
// relative location leads), AUDESP.INI naming <pasta> as the XSD folder.
class Arquivos {
public:
    explicit Arquivos(const fs::path& pasta) : pasta_(pasta)
    {
        fs::create_directories(pasta_ / "xml");
        fs::create_directories(pasta_ / "dadoscontabeis");
        if (!escreveEmOutroProcesso(documento(), itens())) throw std::runtime_error("o documento não foi escrito");
        const auto& unidade = AUDESP_CONTASCORRENTES_2021_A::unidade;
        for (const ArquivoXsd& xsd : EscreveXsd(unidade))
            std::ofstream(pasta_ / "dadoscontabeis" / xsd.nome) << xsd.texto;
        // The main schema also under the name the document's location gives.
        const std::string localizacao = LeRaiz(documento()).raiz.value().localizacao;
        esquema_ = pasta_ / "dadoscontabeis" / fs::path(localizacao).filename();
        fs::copy_file(pasta_ / "dadoscontabeis" / (std::string(unidade.nome) + ".xsd"), esquema_,
                      fs::copy_options::overwrite_existing);
        std::ofstream(pasta_ / "KOVA.INI") << "[KOVA]\r\nANO=2024\r\nTERMINAL_SERVICE=N\r\n";
        std::ofstream(pasta_ / "AUDESP.INI") << "[" << Cnpj << "]\r\nDIR2024=" << (pasta_ / "xml").string()
                                             << "/\r\n[PATH]\r\nXSDOFICIAL=" << pasta_.string() << "\r\n";
    }
    fs::path documento() const { return pasta_ / "xml" / "CONTAS-CORRENTES.XML"; }
    const fs::path& esquema() const { return esquema_; }

private:
    fs::path pasta_;
    fs::path esquema_;
};

// The window's boxes: none shown, the last text kept (the verdict).
class DialogosDoBench : public Dialogos {
public:
    void MostraMensagem(const std::string& texto, TipoDialogo, Botoes) override { ultimo = texto; }
    ResultadoModal Pergunta(const std::string& texto, TipoDialogo, Botoes, Botao) override
    {
        ultimo = texto;
        return ResultadoModal::mrNo;
    }
    std::string ultimo;
};

// The main data module on an empty database of the program's tables, the session given the bench's
// files.
class Modulo {
public:
    explicit Modulo(const fs::path& pasta, std::shared_ptr<DialogosDoBench> dialogos)
    {
        conexao_ = bench::CriaBanco(pasta / "VISUALIZADOR.FDB", "db/schema");
        conexao_->execute("UPDATE CADCLI SET CLNT1 = 'PREFEITURA MUNICIPAL', CGC = '" + std::string(Cnpj) +
                          "', MEXER = '2024', EST = 'SP', EMPRESA = 1");
        sessao().ArquivoKovaIni = pasta / "KOVA.INI";
        sessao().CNPJCliente = Cnpj;
        sessao().KOVA_Login = "BENCH";
        sessao().dialogos = std::move(dialogos);
        BancosTDM b;
        b.atual = b.anterior = b.pcasp = b.tce = bench::ParametrosDoBanco(pasta / "VISUALIZADOR.FDB");
        b.pastaDados = pasta;
        dm_ = std::make_unique<teste::TdmDeTeste>(b, sessao());
    }
    ~Modulo()
    {
        dm_.reset();
        conexao_.reset();
    }
    TDM& dm() { return *dm_; }

private:
    std::unique_ptr<db::Connection> conexao_;
    std::unique_ptr<teste::TdmDeTeste> dm_;
};

double campoDeStatusMB(const char* campo)
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind(campo, 0) == 0) return std::atof(linha.c_str() + std::strlen(campo) + 1) / 1024.0;
    return 0;
}

// The peak resident memory from now on: the kernel's high-water mark started again.
void zeraPico() { std::ofstream("/proc/self/clear_refs") << "5"; }
double picoMB() { return campoDeStatusMB("VmHWM"); }

// The time from `inicia` to the text view's first paint with lines in it.
class PrimeiraTela : public QObject {
public:
    void inicia(QWidget* visao)
    {
        relogio_.start();
        visao_ = visao;
        segundos = -1;
        visao->installEventFilter(this);
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && segundos < 0 && objeto == visao_ &&
            static_cast<TFormXmlEdit*>(visao_->window())->MemoXml->linhas() > 0)
            segundos = static_cast<double>(relogio_.nsecsElapsed()) / 1e9;
        return false;
    }
    double segundos = -1;

private:
    QElapsedTimer relogio_;
    QWidget* visao_ = nullptr;
};

constexpr int Desdobrados = 10;

// The records' list in the tree: the root's last child.
QModelIndex ListaDosRegistros(const QAbstractItemModel& arvore)
{
    const QModelIndex raiz = arvore.index(0, 0);
    return arvore.index(arvore.rowCount(raiz) - 1, 0, raiz);
}

// The same list found in the text (read once, as the tree tab read it when shown).
ElementoDoTexto ListaDosRegistros(const TextoDoArquivo& texto)
{
    const ElementoDoTexto raiz = RaizDoTexto(texto).value();
    return FilhosNoTexto(texto, raiz, raiz.conteudo, ModeloArvoreXml::Lote).back();
}

// The bare road to what the unfolds show: the list's first records and the children of each (how many).
std::vector<std::size_t> FilhosDosPrimeirosRegistros(const TextoDoArquivo& texto, const ElementoDoTexto& lista)
{
    std::vector<std::size_t> filhos;
    for (const ElementoDoTexto& registro : FilhosNoTexto(texto, lista, lista.conteudo, Desdobrados))
        filhos.push_back(FilhosNoTexto(texto, registro, registro.conteudo, ModeloArvoreXml::Lote).size());
    return filhos;
}

// The tree tab on the open document: the first records unfolded, each as the user sees it; the peak
// memory of the rounds, whole and above the window with the tree shown, and what the tree read. Whether
// the tree showed the children the text holds.
bool DesdobraRegistros(TFormXmlEdit& janela, double mb)
{
    janela.PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    QTreeView& arvore = *janela.XmlBrowser;
    const QAbstractItemModel& modelo = *arvore.model();
    const auto& texto = *janela.MemoXml->texto();
    const ElementoDoTexto lista = ListaDosRegistros(texto);
    std::vector<std::size_t> base, mostrados;  // each record's children
    int lidos = 0;                             // the records the tree read
    double pico = 0, acima = 0;
    const auto desdobra = [&] {
        zeraPico();
        const double antes = picoMB();
        const QModelIndex registros = ListaDosRegistros(modelo);
        mostrados.clear();
        for (int i = 0; i < Desdobrados; ++i) {
            const QModelIndex registro = modelo.index(i, 0, registros);
            arvore.expand(registro);
            QApplication::processEvents();
            arvore.viewport()->repaint();
            mostrados.push_back(static_cast<std::size_t>(modelo.rowCount(registro)));
        }
        pico = std::max(pico, picoMB());
        acima = std::max(acima, picoMB() - antes);
        lidos = modelo.rowCount(registros);
    };
    // Each round on the tree as the tab shows it: read again, nothing unfolded.
    const auto arvoreNova = [&] {
        janela.BitBtn5->click();
        QApplication::processEvents();
    };
    bench::Compara(
        "visualizador: desdobrar 10 registros x leitura", desdobra,
        [&] { base = FilhosDosPrimeirosRegistros(texto, lista); }, 3, arvoreNova);
    const bool iguais = mostrados == base;
    std::printf("  %.1f MB; a árvore leu %d registros (%s); pico %.0f MB (%.2f vezes o arquivo), %.0f MB acima da "
                "janela com a árvore mostrada\n",
                mb, lidos, iguais ? "os filhos da leitura" : "FILHOS DIFERENTES", pico, pico / mb, acima);
    return iguais;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::PastaDoBench pasta("visualizador");
    const Arquivos arquivos(pasta);  // before any thread: the writer runs in a fork
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    auto dialogos = std::make_shared<DialogosDoBench>();
    Modulo modulo(pasta, dialogos);
    const double mb = static_cast<double>(fs::file_size(arquivos.documento())) / 1e6;

    bool valido = true;
    double picoJanela = 0, parado = 0, primeiraTela = 0;  // of the round that added the most
    PrimeiraTela tela;
    const auto janela = [&] {
        zeraPico();
        const double antes = picoMB();
        {
            TFormXmlEdit j(modulo.dm());
            j.resize(1200, 800);
            j.show();
            QApplication::processEvents();
            tela.inicia(j.MemoXml->viewport());
            j.EditXmlFile->setEditText(QString::fromStdString(arquivos.documento().string()));
            j.btnLoadClick();
            j.BitBtn2Click();
            valido = valido && dialogos->ultimo == "Arquivo validado!";
        }
        if (picoMB() - antes >= picoJanela - parado) {
            picoJanela = picoMB();
            parado = antes;
        }
        primeiraTela = std::max(primeiraTela, tela.segundos);
    };
    int saida = 0;
    const bench::Tempos xmllint = bench::Compara("visualizador: abrir e validar x xmllint --stream", janela, [&] {
        saida = bench::RodaXmllint(arquivos.esquema(), arquivos.documento());
    });
    if (saida < 0) std::printf("  xmllint não pôde ser executado\n");
    std::printf("  %.1f MB; janela %.1f MB/s (%s), primeira tela em %.3f s; xmllint %.1f MB/s, saída %d\n", mb,
                mb / bench::Mediana(xmllint.projeto), valido ? "válido" : "INVÁLIDO", primeiraTela,
                mb / bench::Mediana(xmllint.base), saida);
    std::printf("  memória da janela: pico %.0f MB (%.2f vezes o arquivo), %.0f MB acima dos %.0f MB do processo "
                "parado (%.2f vezes o arquivo)\n",
                picoJanela, picoJanela / mb, picoJanela - parado, parado, (picoJanela - parado) / mb);
    std::size_t bytes = 0;
    const bench::Tempos leitura = bench::Compara("visualizador: abrir e validar x leitura simples", janela,
                                                 [&] { bytes = LeArquivo(arquivos.documento()).size(); });
    std::printf("  %.1f MB; janela %.1f MB/s; leitura simples %.1f MB/s (%zu bytes)\n", mb,
                mb / bench::Mediana(leitura.projeto), mb / bench::Mediana(leitura.base), bytes);
    bool arvoreCerta = false;
    {
        TFormXmlEdit j(modulo.dm());
        j.resize(1200, 800);
        j.show();
        QApplication::processEvents();
        j.EditXmlFile->setEditText(QString::fromStdString(arquivos.documento().string()));
        j.btnLoadClick();
        arvoreCerta = DesdobraRegistros(j, mb);
    }
    return valido && saida == 0 && arvoreCerta ? 0 : 1;
}
