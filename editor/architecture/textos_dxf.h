#pragma once
// Texts of a DXF turned into what the floor keeps: code page 1252 bytes.
#include <string>
#include <string_view>

// A DXF string in 1252. utf8: the drawing's strings are UTF-8 (release 2007
// and later); otherwise its bytes are kept as they are. "\U+XXXX" escapes
// become their character. A character that 1252 lacks is written as its
// "\U+XXXX" escape, so that distinct layer names stay distinct and nothing
// is turned into '?'. An invalid UTF-8 byte is kept as a 1252 byte.
void textoDxfParaCp1252(std::string_view bruto, bool utf8, std::string& saida);

// MTEXT without its formatting codes: fonts, heights, colours, widths,
// alignment, grouping braces; paragraph breaks become blanks and stacked
// fractions read "a/b". Unicode escapes are left for textoDxfParaCp1252.
void removeFormatacaoMtexto(std::string_view bruto, std::string& saida);

// The %% codes of a text: %%d, %%p, %%c and %%% become their characters,
// %%nnn the character nnn; the underline and overline toggles go.
void traduzCodigosPorcento(std::string& texto);

// Control characters written with a caret ("^J", "^M", "^I") become one
// blank; "^ " is a caret.
void traduzCircunflexos(std::string& texto);

// Cuts the text to at most maximo bytes, never inside a "\U+XXXX" escape.
void cortaTexto(std::string& texto, std::size_t maximo);

// A TEXT or MTEXT value as the Texto table keeps it.
void textoDeEntidade(std::string_view bruto, bool mtexto, bool utf8, std::string& saida);
