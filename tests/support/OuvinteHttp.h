#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace audesp::teste {

// An HTTP listener on 127.0.0.1 that records the request lines it gets. A silent listener reads the
// requests but never answers, like a service that hangs, and notes each connection the client
// closes. The test waits on what the listener saw (`aguardaPedidos`, `aguardaFechadas`), never on a
// clock.
class OuvinteHttp {
public:
    explicit OuvinteHttp(bool responde = true) : responde_(responde)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = 0;
        int um = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || ::listen(socket_, 8) != 0)
            throw std::runtime_error("listener");
        socklen_t tamanho = sizeof endereco;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
        servidor_ = std::thread([this] { atende(); });
    }
    ~OuvinteHttp()
    {
        parar_ = true;
        if (servidor_.joinable()) servidor_.join();
        for (const auto& [cliente, pedido] : abertas_) ::close(cliente);
        ::close(socket_);
    }
    OuvinteHttp(const OuvinteHttp&) = delete;
    OuvinteHttp& operator=(const OuvinteHttp&) = delete;

    std::string url(const std::string& caminho = "/hit") const
    {
        return "http://127.0.0.1:" + std::to_string(porta_) + caminho;
    }
    std::vector<std::string> pedidos()
    {
        std::lock_guard trava(mutex_);
        return pedidos_;
    }
    // Blocks until the listener has read `n` requests.
    void aguardaPedidos(std::size_t n)
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [&] { return pedidos_.size() >= n; });
    }
    // Blocks until the clients have closed `n` connections whose request was read.
    void aguardaFechadas(std::size_t n)
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [&] { return fechadas_ >= n; });
    }

private:
    void atende()
    {
        while (!parar_) {
            std::vector<pollfd> vigiados{{socket_, POLLIN, 0}};
            for (const auto& [cliente, pedido] : abertas_) vigiados.push_back({cliente, POLLIN, 0});
            if (::poll(vigiados.data(), vigiados.size(), 50) <= 0) continue;
            if (vigiados[0].revents & POLLIN) {
                const int cliente = ::accept(socket_, nullptr, nullptr);
                if (cliente >= 0) abertas_[cliente];
            }
            for (std::size_t i = 1; i < vigiados.size(); ++i)
                if (vigiados[i].revents != 0) le(vigiados[i].fd);
        }
    }

    // Reads what the client sent: the request once it is complete, the end when the client closed.
    void le(int cliente)
    {
        char buffer[2048];
        const auto lidos = ::recv(cliente, buffer, sizeof buffer, 0);
        std::string& pedido = abertas_[cliente];
        const bool completo = pedido.find("\r\n\r\n") != std::string::npos;
        if (lidos <= 0) {
            ::close(cliente);
            abertas_.erase(cliente);
            std::lock_guard trava(mutex_);
            if (completo) ++fechadas_;
            mudou_.notify_all();
            return;
        }
        pedido.append(buffer, static_cast<std::size_t>(lidos));
        if (completo || pedido.find("\r\n\r\n") == std::string::npos) return;
        {
            std::lock_guard trava(mutex_);
            pedidos_.push_back(pedido.substr(0, pedido.find("\r\n")));
            mudou_.notify_all();
        }
        if (!responde_) return;
        const std::string resposta = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(cliente, resposta.data(), resposta.size(), MSG_NOSIGNAL);
        ::close(cliente);
        abertas_.erase(cliente);
    }

    bool responde_;
    int socket_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread servidor_;
    std::map<int, std::string> abertas_;  // only the listener's thread touches it while it runs
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::vector<std::string> pedidos_;
    std::size_t fechadas_ = 0;
};

}  // namespace audesp::teste
