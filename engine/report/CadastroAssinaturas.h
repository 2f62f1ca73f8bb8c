#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace audesp {
class TDM;
}
namespace audesp::db {
class Dataset;
}

namespace audesp::relatorio {

inline constexpr const char* MensagemAssinaturaSemNome = "Informe o nome de cada assinatura que será impressa!!!";

// One signature of the reports: whether it prints, the signer's name and office.
struct Assinatura {
    bool faz = false;
    std::string nome;
    std::string cargo;
    friend bool operator==(const Assinatura&, const Assinatura&) = default;
};
// Left, centre and right.
using AssinaturasEntidade = std::array<Assinatura, 3>;

struct EntidadeAssinatura {
    std::int64_t codigo = 0;
    std::string nome;
};

// The signature setup of the reports (the window TFDefineAssina): per entity up to three signatures,
// stored as the dataset packet "ASSINATURA_RELATORIO.XML" that TDM::VerificaAssinatura reads.
class CadastroAssinaturas {
public:
    // Reads the stored definitions (none stored: empty). Throws db::DbError.
    explicit CadastroAssinaturas(TDM& dm);
    ~CadastroAssinaturas();
    CadastroAssinaturas(const CadastroAssinaturas&) = delete;
    CadastroAssinaturas& operator=(const CadastroAssinaturas&) = delete;

    // The entities of TABEMPRESA, by code. Throws db::DbError.
    std::vector<EntidadeAssinatura> Entidades();
    // The entity's signatures; empty ones when it has no definition.
    AssinaturasEntidade Da(std::int64_t entidade);
    // The place of the first signature that is to print without a name.
    static std::optional<std::size_t> SemNome(const AssinaturasEntidade& assinaturas);
    // Stores the entity's signatures, names and offices trimmed. Throws std::invalid_argument
    // (MensagemAssinaturaSemNome) when one is to print without a name,
    // and db::DbError when the definitions cannot be stored; in both cases nothing changes.
    void Grava(std::int64_t entidade, const AssinaturasEntidade& assinaturas);

private:
    void carrega();

    TDM& dm_;
    std::unique_ptr<db::Dataset> definicoes_;
};

}  // namespace audesp::relatorio
