#include "support/EtapasGravadas.h"

#include <algorithm>

namespace audesp::teste {

namespace {

using Registro = EtapasGravadas::Registro;

class CadastrosGravados : public EtapaCadastros {
public:
    explicit CadastrosGravados(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    void cadastros(TdmMensais& dm, bool reenvio) override { r_->chama("cadastros", reenvio ? "S" : "N", dm); }

private:
    std::shared_ptr<Registro> r_;
};

class ContaContabilGravada : public EtapaContasContabeis {
public:
    explicit ContaContabilGravada(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    void ContasContabeis(TdmMensais& dm) override { r_->chama("ContasContabeis", "", dm); }

private:
    std::shared_ptr<Registro> r_;
};

class ContaCorrenteGravada : public EtapaContasCorrentes {
public:
    explicit ContaCorrenteGravada(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    void contasCorrentes(TdmMensais& dm) override { r_->chama("contasCorrentes", "", dm); }

private:
    std::shared_ptr<Registro> r_;
};

class ConciliacaoGravada : public EtapaConciliacao {
public:
    explicit ConciliacaoGravada(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    void Conciliacao(TdmMensais& dm, const std::string& dataFinal) override { r_->chama("Conciliacao", dataFinal, dm); }

private:
    std::shared_ptr<Registro> r_;
};

class PrevidenciaGravada : public EtapaPrevidencia {
public:
    PrevidenciaGravada(std::shared_ptr<Registro> r, std::string nome) : r_(std::move(r)), nome_(std::move(nome)) {}
    void gera(TdmMensais& dm, const std::string& mes, const std::string& ano) override
    {
        r_->chama(nome_, mes + " " + ano, dm);
    }

private:
    std::shared_ptr<Registro> r_;
    std::string nome_;
};

class CargaGravada : public CargaAnoAnterior {
public:
    explicit CargaGravada(std::shared_ptr<Registro> r) : r_(std::move(r)) {}
    void carrega(TdmMensais& dm) override { r_->chama("CargaAnoAnterior", "", dm); }

private:
    std::shared_ptr<Registro> r_;
};

} // namespace

const std::vector<std::string>& NomesPrevidencia()
{
    static const std::vector<std::string> nomes = {"FundoInvestCad", "FundoInvestMov", "RecFundoInvest",
                                                   "Rentabilidade",  "CadParcRPPS",    "MovParcRPPS"};
    return nomes;
}

void Registro::chama(const std::string& nome, const std::string& argumentos, TdmMensais& dm)
{
    chamadas.push_back(argumentos.empty() ? nome : nome + " " + argumentos);
    const auto acao = acoes.find(nome);
    if (acao != acoes.end() && acao->second) acao->second(dm);
}

EtapasGravadas::EtapasGravadas() : registro_(std::make_shared<Registro>()) {}

void EtapasGravadas::aoChamar(const std::string& nome, std::function<void(TdmMensais&)> acao)
{
    registro_->acoes[nome] = std::move(acao);
}

EtapasMensais EtapasGravadas::etapas() const
{
    std::vector<std::string> todas = {"cadastros", "ContasContabeis", "contasCorrentes", "Conciliacao",
                                      "CargaAnoAnterior"};
    todas.insert(todas.end(), NomesPrevidencia().begin(), NomesPrevidencia().end());
    return somente(todas);
}

EtapasMensais EtapasGravadas::somente(const std::vector<std::string>& nomes) const
{
    const auto tem = [&](const std::string& n) { return std::find(nomes.begin(), nomes.end(), n) != nomes.end(); };
    EtapasMensais e;
    if (tem("cadastros")) e.cadastros = std::make_shared<CadastrosGravados>(registro_);
    if (tem("ContasContabeis")) e.contasContabeis = std::make_shared<ContaContabilGravada>(registro_);
    if (tem("contasCorrentes")) e.contasCorrentes = std::make_shared<ContaCorrenteGravada>(registro_);
    if (tem("Conciliacao")) e.conciliacao = std::make_shared<ConciliacaoGravada>(registro_);
    if (tem("CargaAnoAnterior")) e.cargaAnoAnterior = std::make_shared<CargaGravada>(registro_);
    for (std::size_t k = 0; k < NomesPrevidencia().size(); ++k)
        if (tem(NomesPrevidencia()[k])) e.previdencia[k] = std::make_shared<PrevidenciaGravada>(registro_, NomesPrevidencia()[k]);
    return e;
}

} // namespace audesp::teste
