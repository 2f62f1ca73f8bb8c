#include "data/TdmLog.h"

#include <string>

#include "data/Valores.h"

namespace audesp {

TdmLog::TdmLog(db::ConnectionParams parametros) : conexao_(std::move(parametros)) {}

void TdmLog::GravaLog(std::string_view usuario, std::string_view texto, TAcao acao)
{
    conexao_.execute(
        "INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, TEXTO, TIPO_ACAO, ACAO) VALUES (-1, :USUARIO, :TEXTO, :TIPO, :ACAO)",
        db::Params{{"USUARIO", std::string(usuario)},
                   {"TEXTO", std::string(texto)},
                   {"TIPO", static_cast<std::int64_t>(acao)},
                   {"ACAO", std::string(acao == TAcao::acSQL ? "SQL" : "")}});
}

namespace {

const char* nomeDaAcao(db::UpdateKind tipo)
{
    switch (tipo) {
    case db::UpdateKind::Insert:
        return "INCLUIU";
    case db::UpdateKind::Modify:
        return "ALTEROU";
    case db::UpdateKind::Delete:
        return "EXCLUIU";
    }
    return "";
}

void junta(std::string& texto, const std::string& parte)
{
    if (!texto.empty()) texto += "; ";
    texto += parte;
}

}  // namespace

std::string TdmLog::cpfDoLogin(const std::string& login)
{
    auto it = cpfs_.find(login);
    if (it == cpfs_.end())
        it = cpfs_
                 .emplace(login, Trim(data::textoDe(conexao_.scalar("SELECT CPF FROM SENHA WHERE LOGIN = :LOGIN",
                                                                    db::Params{{"LOGIN", login}}))))
                 .first;
    return it->second;
}

const std::vector<std::string>& TdmLog::chaveDaTabela(const std::string& tabela)
{
    auto it = chaves_.find(tabela);
    if (it == chaves_.end()) it = chaves_.emplace(tabela, conexao_.primaryKey(tabela)).first;
    return it->second;
}

bool TdmLog::LogPorGatilhos(const std::string& tabela)
{
    auto it = gatilhos_.find(tabela);
    if (it == gatilhos_.end()) {
        const db::Value n =
            conexao_.scalar("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = :TABELA "
                            "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0 AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                            "AND (RDB$TRIGGER_SOURCE CONTAINING 'ADDLOG' OR RDB$TRIGGER_SOURCE CONTAINING 'LOG_DB')",
                            db::Params{{"TABELA", tabela}});
        it = gatilhos_.emplace(tabela, data::inteiroDe(n) > 0).first;
    }
    return it->second;
}

void TdmLog::GravaLogDataSet(std::string_view login, std::string_view tabela, db::Dataset& delta, db::UpdateKind tipo)
{
    const std::string usuario(login);
    const std::string nomeTabela = Maiusculas(Trim(tabela));
    if (LogPorGatilhos(nomeTabela)) return;

    std::string chave;
    for (const std::string& coluna : chaveDaTabela(nomeTabela))
        if (const db::Field* f = delta.findField(coluna)) {
            const db::Value& v = tipo == db::UpdateKind::Delete ? f->oldValue() : f->value();
            junta(chave, coluna + "=" + data::textoDe(v));
        }

    std::string valores;
    for (int i = 0; i < delta.fieldCount(); ++i) {
        const db::Field& f = delta.fieldAt(i);
        if (!f.def().stored()) continue;
        if (tipo == db::UpdateKind::Modify) {
            if (f.value() != f.oldValue())
                junta(valores, f.name() + ": " + data::textoDe(f.oldValue()) + " -> " + data::textoDe(f.value()));
        } else {
            const db::Value& v = tipo == db::UpdateKind::Delete ? f.oldValue() : f.value();
            if (!db::isNull(v)) junta(valores, f.name() + "=" + data::textoDe(v));
        }
    }

    conexao_.execute("INSERT INTO LOG_DB (PK_LOG_DB, USUARIO, CPF, TABELA, ACAO, CHAVE, TEXTO) "
                     "VALUES (-1, :USUARIO, :CPF, :TABELA, :ACAO, :CHAVE, :TEXTO)",
                     db::Params{{"USUARIO", usuario},
                                {"CPF", cpfDoLogin(usuario)},
                                {"TABELA", nomeTabela},
                                {"ACAO", std::string(nomeDaAcao(tipo))},
                                {"CHAVE", chave.substr(0, 255)},
                                {"TEXTO", valores}});
}

}  // namespace audesp
