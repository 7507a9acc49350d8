#pragma once
// A money amount in Brazilian Portuguese words ("um mil, duzentos e trinta e quatro reais e
// cinquenta e seis centavos"), for receipts, promissory notes and booklets.
#include <QString>

QString funcaoMoedaExtenso(double valor);
