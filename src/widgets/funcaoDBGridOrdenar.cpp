/*
 * Orders a dataset by the clicked field, reversing the direction when the current order field is
 * clicked again.
 */
#include "widgets/funcaoDBGridOrdenar.h"

#include "db/Dataset.h"

bool funcaoDBGridOrdenar(Dataset* dataset, const QString& campo)
{
    if (!dataset || !dataset->ativo() || dataset->vazio() || dataset->emEdicao() || !dataset->temCampo(campo))
        return false;
    // Case does not matter: ordered by "nome", a click on "NOME" reverses.
    const bool mesmoCampo = dataset->campoOrdem().compare(campo, Qt::CaseInsensitive) == 0;
    dataset->ordenar(campo, mesmoCampo ? !dataset->ordemAscendente() : true);
    return true;
}
