#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

// SIGTERM and SIGINT end the program the way its "Sair" button does: the handler only writes a
// byte to a pipe, and the event loop then calls `encerra` on the user-interface thread (where the
// task window may still refuse, as it does for "Sair"). While an object lives, it owns these two
// signals and its thread takes them; its destructor gives back the handlers and that thread's mask
// that were there before.
class SinaisDeEncerramento : public QObject {
    Q_OBJECT
public:
    // Blocks the two signals in the calling thread before any other starts, so that the threads
    // started after it (the platform's, the database engine's) never take them, and the thread of
    // the object that owns them alone does.
    static void reservaAoThreadDaInterface();

    explicit SinaisDeEncerramento(std::function<void()> encerra, QObject* parent = nullptr);
    ~SinaisDeEncerramento() override;
    SinaisDeEncerramento(const SinaisDeEncerramento&) = delete;
    SinaisDeEncerramento& operator=(const SinaisDeEncerramento&) = delete;

    // Whether a signal arrived while this object lived, also one the event loop has not served yet
    // (during the start-up, before there is a loop).
    bool recebido() const;

private:
    void atende();

    std::function<void()> encerra_;
    int par_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> aviso_;
    struct Anteriores;
    std::unique_ptr<Anteriores> anteriores_;
};
