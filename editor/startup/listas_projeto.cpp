/*
 * Opens, reads and closes the project's fixed-size record lists. abreLista measures the file once
 * and keeps the open handle together with its highest record number. nomeRegistro seeks to the
 * record number times the record size and returns the bytes up to the first NUL; nomeRegistroUtf8
 * converts those code page 1252 bytes for display. abreListas opens the four lists of a project
 * and fechaListas closes them, so the handles are valid between those two calls.
 */
#include "editor/startup/listas_projeto.h"

#include <cstring>
#include <vector>

#include "editor/startup/configuracao.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_file.h"

int maiorRegistro(long long comprimento, int tamanhoRegistro) {
  // Example: a 350-byte file of 104-byte records gives 350 / 104 - 1 = 2, so records 0..2 are
  // readable and the trailing bytes are ignored; a file shorter than one record gives 0.
  if (tamanhoRegistro <= 0 || comprimento < tamanhoRegistro) return 0;
  long long n = comprimento / tamanhoRegistro - 1;
  return n > 2147483647LL ? 2147483647 : static_cast<int>(n);
}

std::string nomeNoRegistro(std::string_view registro) {
  std::size_t fim = registro.find('\0');
  return std::string(fim == std::string_view::npos ? registro : registro.substr(0, fim));
}

bool abreLista(ListaProjeto& lista, const std::string& caminho, int tamanhoRegistro) {
  // Any handle held before is closed first. Path and size are stored even when the open then
  // fails, so a failed list stays closed with maiorRegistro 0.
  fechaLista(lista);
  lista.caminho = caminho;
  lista.tamanhoRegistro = tamanhoRegistro;
  if (caminho.empty() || !platform::fileExists(caminho)) return false;
  std::FILE* f = std::fopen(caminho.c_str(), "rb");
  if (!f) return false;
  long long comprimento = -1;
  // The length comes from seeking to the end. If the seek or ftell fails, the file is closed and
  // nothing is kept.
  if (std::fseek(f, 0, SEEK_END) == 0) comprimento = std::ftell(f);
  if (comprimento < 0) {
    std::fclose(f);
    return false;
  }
  lista.arquivo = f;
  lista.maiorRegistro = maiorRegistro(comprimento, tamanhoRegistro);
  return true;
}

void fechaLista(ListaProjeto& lista) {
  if (lista.arquivo) std::fclose(lista.arquivo);
  lista.arquivo = nullptr;
  lista.maiorRegistro = 0;
}

std::string nomeRegistro(ListaProjeto& lista, int registro) {
  if (!lista.arquivo || registro < 0 || registro > lista.maiorRegistro ||
      lista.tamanhoRegistro <= 0)
    return {};
  std::vector<char> buf(static_cast<std::size_t>(lista.tamanhoRegistro));
  long long inicio = static_cast<long long>(registro) * lista.tamanhoRegistro;
  if (std::fseek(lista.arquivo, static_cast<long>(inicio), SEEK_SET) != 0) return {};
  // A short read near the end of the file passes only the bytes actually read to nomeNoRegistro.
  std::size_t lidos = std::fread(buf.data(), 1, buf.size(), lista.arquivo);
  return nomeNoRegistro(std::string_view(buf.data(), lidos));
}

void abreListas(Porta& porta, std::string_view codigo, ListasProjeto& listas) {
  struct Item {
    ListaProjeto& lista;
    const char* nome;
    int tamanho;
  };
  const Item itens[] = {{listas.aplica, "vort_aplica.dbN", kRegistroAplica},
                        {listas.reveste, "vort_reveste.dbN", kRegistroReveste},
                        {listas.usoLaje, "vort_usolaje.dbN", kRegistroUsoLaje},
                        {listas.parede, "Vort_Parede.dbN", kRegistroParede}};
  for (const Item& i : itens) {
    std::string caminho = platform::projectPath(codigo, i.nome);
    // An empty path fails to open without a message; only a named file that cannot be opened is
    // reported, and that list stays empty.
    if (!abreLista(i.lista, caminho, i.tamanho) && !caminho.empty())
      aviso(porta, kTituloCriticaDados,
            "Arquivo não encontrado: " + caminho + ". A lista fica vazia.");
  }
}

void fechaListas(ListasProjeto& listas) {
  fechaLista(listas.aplica);
  fechaLista(listas.reveste);
  fechaLista(listas.usoLaje);
  fechaLista(listas.parede);
}

std::string nomeRegistroUtf8(ListaProjeto& lista, int registro) {
  return platform::cp1252ToUtf8(nomeRegistro(lista, registro));
}
