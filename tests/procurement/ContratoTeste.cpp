#include "ContratoTeste.h"

#include "common/Charset.h"
#include "common/LeituraArquivo.h"
#include "xml/ValidadorXsd.h"

namespace audesp::teste {

namespace {

const char* const Contratos[] = {
    "UPDATE CADLICITACAO SET ENVIOU_TCE = 'S', PROCLIC = '0001/2023', CODTCE = 202300012345 WHERE NLICITACAO = 1",
    "UPDATE DESFOR SET NOME = 'PAPELARIA PAULISTA LTDA', INSMF = '12.345.678/0001-99' WHERE CODIF = 5",
    "INSERT INTO DESFOR (CODIF, CODTIP, NOME, INSMF, CARGO) VALUES (7, '02', 'MARIA GESTORA', '111.444.777-35',"
    " 'Secretária de Administração')",
    "UPDATE DESDIS SET FONGRUPO = '110' WHERE FICHA = 100",
    "UPDATE CADEST SET TIPOPRO = 'P' WHERE CADPRO = '001'",
    "INSERT INTO CADEST (CADPRO, DISC1, UNID1, TIPOPRO) VALUES ('002', 'MANUTENCAO DE IMPRESSORAS', 'SV', 'S')",
    "INSERT INTO CADPROLIC (NUMLIC, ITEM, CADPRO, QUAN1, ELEMENTO, DESDOBRO, FICHA) VALUES (1, 2, '002', 1, '39', '00',"
    " 100)",
    "INSERT INTO CADPRO_STATUS (NUMLIC, SESSAO, ITEMP, ITEM) VALUES (1, 1, 2, 2)",
    "INSERT INTO CADPRO (NUMLIC, CADPRO, ITEM, ITEMP, CODIF, SUBEM) VALUES (1, '001', 1, 1, 5, 1)",
    "INSERT INTO CADPRO (NUMLIC, CADPRO, ITEM, ITEMP, CODIF, SUBEM) VALUES (1, '002', 2, 2, 5, 1)",
    // The contract instrument and its two contracts.
    "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU)"
    " VALUES (3001, 2023000001, 1, 1, 'C', 'X')",
    "INSERT INTO CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, NUMLIC, AJUSTE_AUDESP, OBJETO_COMPLETO, VALCON, DTASSI, VIGENI,"
    " VIGENF, CLAUFINAN, ELEMENTO, EXIGARANTIA, VALGARANTIA, PERCGARANTIA, CLAUGARANTIA, EXICLAUPENAL, CLAUPENAL)"
    " VALUES ('0001/2023', '2023', 1, 5, 1, 3001, 'Fornecimento de papel \u201CA4\u201D \u2013 resmas d\u2019agua',"
    " 1234.5, '2023-04-01', '2023-04-01', '2024-03-31', 'Pagamento em 30 dias \u2013 conta\u2019s', '3.3.90.30.16',"
    " 'S', 61.73, 2.125, 'Caucao em dinheiro', 'S', 'Multa de 10 por cento')",
    "INSERT INTO CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, NUMLIC, AJUSTE_AUDESP, OBJETO_COMPLETO, VALCON, DTASSI, VIGENI,"
    " VIGENF, ELEMENTO) VALUES ('0002/2023', '2023', 1, 5, 1, 3001, 'Manutencao das impressoras', 500, '2023-04-02',"
    " '2023-04-02', '2023-12-31', '33903900')",
    "INSERT INTO CONTRATOSITEMLICIT (CONTRATO, CADPRO, ITEM) VALUES ('0001/2023', '001', 1)",
    "INSERT INTO CONTRATOSITEMLICIT (CONTRATO, CADPRO, ITEM) VALUES ('0001/2023', '002', 2)",
    "INSERT INTO CONTRATOSITEMLICIT (CONTRATO, CADPRO, ITEM) VALUES ('0002/2023', '002', 2)",
    "INSERT INTO CONTRATOS_RESPONSAVEL (CODIGO, NUMERO, TIPO, CODIF) VALUES (1, '0001/2023', 'G', 6)",
    "INSERT INTO CONTRATOS_RESPONSAVEL (CODIGO, NUMERO, TIPO, CODIF) VALUES (2, '0001/2023', 'G', 7)",
    "INSERT INTO CONTRATOS_PUBLICACOES (CONTRATO, TIPO, VEICPUB, DTPUB, DESCR, PUBVEIOFICIAL)"
    " VALUES ('0001/2023', 'C', 7, '2023-04-05', 'Diario Oficial do Municipio', 'S')",
    "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, FRG, ENVIOU_TCE)"
    " VALUES (3101, 100, '3101', '2023-04-10', 1000, 0, 5, '0001/2023', 1, '95', 'X')",
    "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, CONTRATO, NUMLIC, ENVIOU_TCE)"
    " VALUES (3102, 100, '3102', '2023-04-11', 500, 100, 5, '0002/2023', 1, 'X')",
    // The signers of both contracts, both sides.
    "INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, EMAILPRO, EMAILPES, ASSINATURA)"
    " VALUES ('0001/2023', 'C', 'E', '111.444.777-35', 'MARIA GESTORA', 'maria@prefeitura.sp.gov.br', ' ', 's')",
    "INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, EMAILPES, ASSINATURA)"
    " VALUES ('0001/2023', 'C', 'E', '529.982.247-25', 'JOAO PREFEITO', 'joao@casa.com.br', 'S')",
    "INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES ('0001/2023', 'C', 'F', '123.456.789-09', 'JOSE DA SILVA', 'S')",
    "INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES ('0002/2023', 'C', 'E', '111.444.777-35', 'MARIA GESTORA', 'S')",
    "INSERT INTO CPFCONTRATOS (CONTRATO, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES ('0002/2023', 'C', 'F', '123.456.789-09', 'JOSE DA SILVA', 'N')",
    // The commitment-note instrument.
    "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU)"
    " VALUES (3002, 2023000002, 1, 1, 'E', 'X')",
    "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, ANULA, CODIF, NUMLIC, AJUSTE_AUDESP, FRG, ENVIOU_TCE)"
    " VALUES (3103, 100, '3103', '2023-05-02', 255, 0, 5, 1, 3002, '91', 'X')",
    "INSERT INTO DESPESITEM (PKEMP, ITEM, CADPRO) VALUES (3103, 1, '001')",
    "INSERT INTO CPFCONTRATOS (PKEMP, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES (3103, 'E', 'E', '111.444.777-35', 'MARIA GESTORA', 'S')",
    "INSERT INTO CPFCONTRATOS (PKEMP, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES (3103, 'E', 'E', '529.982.247-25', 'JOAO PREFEITO', 'S')",
    "INSERT INTO CPFCONTRATOS (PKEMP, TIPO, TIPOASSINATURA, CPF, NOME, ASSINATURA)"
    " VALUES (3103, 'E', 'F', '123.456.789-09', 'JOSE DA SILVA', 'S')",
    // A contract instrument of a bid not sent yet.
    "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, EMPRESA, ANO, PROCLIC, CODTCE, ENVIOU_TCE)"
    " VALUES (2, 1, 1, 2023, '0002/2023', 202300099999, 'X')",
    "INSERT INTO AJUSTE_AUDESP (CODAJUSTE, NUMAJUSTE, NLICITACAO, EMPRESA, INSTRUMENTO, ENVIOU)"
    " VALUES (3003, 2023000003, 2, 1, 'C', 'X')",
    "INSERT INTO CONTRATOS (CODIGO, ANO, EMPRESA, CODIF, NUMLIC, AJUSTE_AUDESP, OBJETO_COMPLETO, VALCON, DTASSI, VIGENI,"
    " VIGENF, ELEMENTO) VALUES ('0003/2023', '2023', 1, 5, 2, 3003, 'Outro objeto', 10, '2023-04-02', '2023-04-02',"
    " '2023-12-31', '33903900')",
};

}  // namespace

void ContratoTeste::preencheBanco()
{
    LicitacaoTeste::preencheBanco();
    executa(std::vector<std::string>(std::begin(Contratos), std::end(Contratos)));
}

std::string ContratoTeste::texto(const std::string& nome) const { return latin1ToUtf8(LeArquivo(arquivo(nome))); }

ContextoExecucao ContratoTeste::contexto() const
{
    ContextoExecucao c;
    c.exercicio = "2023";
    c.entidade = "1";
    c.entidadeAudesp = "1234";
    c.municipio = "1234";
    c.pastaSaida = saida().string() + "/";
    c.hoje = Hoje;
    return c;
}

bool ContratoTeste::geraLinha(int linha)
{
    GeradorLicitacao gerador(TiposLicitacao()[static_cast<std::size_t>(linha)], *dados);
    gerador.gera(contexto(), *ponte);
    return gerador.erro();
}

void ContratoTeste::validaContraOEsquema(const std::filesystem::path& arquivo, const std::string& esquema)
{
    const EsquemaXsd xsd(std::filesystem::path(AUDESP_SOURCE_DIR) / "tests/procurement/xsd" / esquema);
    const ResultadoValidacao validacao = xsd.Valida(arquivo);
    ASSERT_FALSE(validacao.erros.empty());
    for (std::size_t i = 1; i < validacao.erros.size(); ++i) ADD_FAILURE() << validacao.erros[i].Texto();
    EXPECT_NE(validacao.erros[0].causa.find("is not a valid URI"), std::string::npos) << validacao.erros[0].Texto();
}

}  // namespace audesp::teste
