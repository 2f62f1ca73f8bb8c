// audesp_demo <folder>: builds the demo town of the program in the folder: the exercise database,
// the chart-of-accounts and TCE databases, and the settings files KOVA.INI and AUDESP.INI that point
// at them.

#include <exception>
#include <filesystem>
#include <iostream>

#include "ConstroiCidade.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Uso: audesp_demo <pasta>\n";
        return 2;
    }
    try {
        audesp::demo::ConstroiCidadeDeDemonstracao(argv[1],
                                                   {AUDESP_SCHEMA_DIR, AUDESP_XSD_DIR, AUDESP_PASTA_DO_PROGRAMA});
        std::cout << "Cidade de demonstração criada em " << std::filesystem::absolute(argv[1]).string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "Erro ao criar a cidade de demonstração: " << e.what() << "\n";
        return 1;
    }
}
