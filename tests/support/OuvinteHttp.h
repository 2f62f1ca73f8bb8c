#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace audesp::teste {

// An HTTP listener on 127.0.0.1 that records the request lines it gets. A silent listener accepts
// connections but never answers, like a service that hangs.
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
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
            ::listen(socket_, 8) != 0)
            throw std::runtime_error("listener");
        socklen_t tamanho = sizeof endereco;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
        if (responde_)
            servidor_ = std::thread([this] { atende(); });
    }
    ~OuvinteHttp()
    {
        parar_ = true;
        if (servidor_.joinable())
            servidor_.join();
        ::close(socket_);
    }

    std::string url(const std::string& caminho = "/hit") const
    {
        return "http://127.0.0.1:" + std::to_string(porta_) + caminho;
    }
    std::vector<std::string> pedidos()
    {
        std::lock_guard trava(mutex_);
        return pedidos_;
    }

private:
    void atende()
    {
        while (!parar_) {
            pollfd p{socket_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int cliente = ::accept(socket_, nullptr, nullptr);
            if (cliente < 0)
                continue;
            std::string pedido;
            char buffer[2048];
            while (pedido.find("\r\n\r\n") == std::string::npos) {
                const auto lidos = ::recv(cliente, buffer, sizeof buffer, 0);
                if (lidos <= 0)
                    break;
                pedido.append(buffer, static_cast<std::size_t>(lidos));
            }
            {
                std::lock_guard trava(mutex_);
                pedidos_.push_back(pedido.substr(0, pedido.find("\r\n")));
            }
            const std::string resposta = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(cliente, resposta.data(), resposta.size(), MSG_NOSIGNAL);
            ::close(cliente);
        }
    }

    bool responde_;
    int socket_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread servidor_;
    std::mutex mutex_;
    std::vector<std::string> pedidos_;
};

} // namespace audesp::teste
