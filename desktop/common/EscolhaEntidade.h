#pragma once

#include <QFrame>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QToolButton;

// The entity of a run window: the caption "Entidade", the code edit (digits only), the lookup
// button "..." and the label of the accepted entity. Enter and Down move the focus on, Up back;
// leaving the edit checks the typed code (ConfereNaSaida: never on the way out of the window): an
// empty edit clears the label, a code the window accepts shows "<code> <name>", any other code clears
// the label and opens the lookup, and the focus comes back to the edit. The window hears of what was
// checked or chosen and keeps the run's entity itself.
class EscolhaEntidade : public QFrame {
    Q_OBJECT
public:
    struct Entidade {
        std::string codigo;
        std::string nome;

        Entidade() = default;
        Entidade(std::string codigo_, std::string nome_) : codigo(std::move(codigo_)), nome(std::move(nome_)) {}
        // An entity of a family of the engine: its code and name.
        template <class E>
        requires requires(const E& e)
        {
            std::string(e.codigo);
            std::string(e.nome);
        }
        Entidade(const E& e) : codigo(e.codigo), nome(e.nome) {}
        std::string texto() const { return codigo + " " + nome; }
    };
    // The entity the window accepts for a typed code; none for an unknown one.
    using Procura = std::function<std::optional<Entidade>(const std::string& codigo)>;
    // The lookup: the chosen entity, none when the user gave up.
    using Pesquisa = std::function<std::optional<Entidade>()>;

    // `parent` is the window the choice is part of.
    EscolhaEntidade(Procura procura, Pesquisa pesquisaDaJanela, QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QToolButton* botao() const { return botao_; }
    QLabel* rotulo() const { return rotulo_; }

    // The check on leaving the edit; tells `aoConferir` the accepted entity (none for an empty or
    // unknown code, before the lookup opens).
    void confere();
    // The lookup button: an entity chosen goes into the edit and the label and to `aoEscolher`.
    void pesquisa();

    std::function<void(const std::optional<Entidade>&)> aoConferir;
    std::function<void(const Entidade&)> aoEscolher;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void focaEdit();

    Procura procura_;
    Pesquisa pesquisa_;
    QLineEdit* edit_;
    QToolButton* botao_;
    QLabel* rotulo_;
    bool conferindo_ = false;
};
