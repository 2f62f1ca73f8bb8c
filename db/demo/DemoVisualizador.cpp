#include "DemoVisualizador.h"

#include <fstream>
#include <stdexcept>

namespace audesp::demo {

namespace {

// ISO-8859-1, as the court's documents; the entity code of line 13 is no number.
constexpr const char* DocumentoComErro =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
    "\r\n"
    "<!--=============================================================-->\r\n"
    "<!-- Gerado por VANTOREL Sistemas - www.vantorel.com.br -->\r\n"
    "<!-- Sistema KOVA - Gest\xe3"
    "o P\xfa"
    "blica - M\xf3"
    "dulo AUDESP -->\r\n"
    "<!-- Vers\xe3"
    "o: 1.0.0.0 -->\r\n"
    "<!--=============================================================-->\r\n"
    "\r\n"
    "<CadastrosContabeis xmlns=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis\" "
    "xmlns:aux=\"http://www.tce.sp.gov.br/audesp/xml/auxiliar\" "
    "xmlns:gen=\"http://www.tce.sp.gov.br/audesp/xml/generico\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://www.tce.sp.gov.br/audesp/xml/cadastroscontabeis "
    "../cadcontabeis/AUDESP_CADASTROSCONTABEIS_2022_A.XSD\">\r\n"
    "  <Descritor>\r\n"
    "    <gen:AnoExercicio>2022</gen:AnoExercicio>\r\n"
    "    <gen:TipoDocumento>CADASTROS-CONTABEIS</gen:TipoDocumento>\r\n"
    "    <gen:Entidade>62X1</gen:Entidade>\r\n"
    "    <gen:Municipio>6291</gen:Municipio>\r\n"
    "    <gen:DataCriacaoXML>2022-05-09</gen:DataCriacaoXML>\r\n"
    "  </Descritor>\r\n"
    "  <ListaCadastros>\r\n"
    "    <CodigoAplicacao>\r\n"
    "      <CodigoAplicacaoFixo>212</CodigoAplicacaoFixo>\r\n"
    "      <CodigoAplicacaoVariavel>0001</CodigoAplicacaoVariavel>\r\n"
    "      <NomeCodigoAplicacao>SUS</NomeCodigoAplicacao>\r\n"
    "      <OperacaoCadastro>INCLUSAO</OperacaoCadastro>\r\n"
    "    </CodigoAplicacao>\r\n"
    "    <CodigoAplicacao>\r\n"
    "      <CodigoAplicacaoFixo>220</CodigoAplicacaoFixo>\r\n"
    "      <CodigoAplicacaoVariavel>0002</CodigoAplicacaoVariavel>\r\n"
    "      <NomeCodigoAplicacao>ENSINO - TRANSPORTE ESCOLAR</NomeCodigoAplicacao>\r\n"
    "      <OperacaoCadastro>INCLUSAO</OperacaoCadastro>\r\n"
    "    </CodigoAplicacao>\r\n"
    "  </ListaCadastros>\r\n"
    "</CadastrosContabeis>\r\n";

}  // namespace

void EscreveDocumentoComErro(const std::filesystem::path& pastaXml)
{
    // The file name is fixed, so a second call replaces the first copy instead of adding another.
    // The folder must exist, since opening a stream creates no directories.
    const std::filesystem::path arquivo = pastaXml / DocumentoComErroDaCidade;
    // Binary mode keeps the text's own CR LF pairs; in text mode Windows would write each LF as CR
    // LF and so double the CR.
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << DocumentoComErro;
    // A failed open also leaves the stream in error and turns the insertion into a no-op, so this
    // one test covers both steps.
    if (!saida) throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.string());
}

}  // namespace audesp::demo
