#pragma once
// Outcome of deleting a row that other rows may still point to.
enum class ResultadoExclusao { Excluido, EmUso, Erro };
