#pragma once

namespace audesp {

class TDM;
struct Sessao;

// What the session takes from the main data module once it is open: the layout year and schema
// names for the exercise (AnoExercicio, else the client record's CADCLI.MEXER), the client's CNPJ
// (CNPJCliente) and the recorder of recent files (RegistraArquivoRecente, through
// TDM::XML_RECENTES); and what the module's documents take from the session: the maker and that
// recorder (TDM::Autoria). Built by the session's owner (the start-up, and the fixtures that stand in
// for it) right after the module and destroyed before it: the data modules read the session and
// never write it.
class ClienteNaSessao {
public:
    // Writes those fields into `sessao` and `dm`. Both must outlive this object. Throws nothing.
    ClienteNaSessao(Sessao& sessao, TDM& dm);
    // Takes the recorder of recent files out of the session and the module, so nothing records
    // through a module that is going.
    ~ClienteNaSessao();
    ClienteNaSessao(const ClienteNaSessao&) = delete;
    ClienteNaSessao& operator=(const ClienteNaSessao&) = delete;

private:
    Sessao& sessao_;
    TDM& dm_;
};

}  // namespace audesp
