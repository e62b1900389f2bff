#pragma once
// After beam links change, the floor's beam calculation file must say that
// every beam's data is out of date, so the calculation redoes them.
#include <string_view>

enum class ResultadoDadosCalculo {
  marcado,         // every beam block present in the file was marked
  semArquivo,      // the floor has no beam calculation file yet: nothing to do
  codigoInvalido,  // the project code cannot name a file: nothing touched
  falhaGravacao,   // the file exists but could not be updated
};

// Sets to 0 the 32-bit integer at byte 4 of the 10000-byte block of every
// beam 1..nVigas in "c:\vortana.v10\obras\<code>\<code>VG.<floor>". The file
// never grows: blocks past its end are left out.
ResultadoDadosCalculo AlterouDadosCalculo(std::string_view codigoObra, int pisoAtivo, int nVigas);
