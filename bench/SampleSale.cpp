/*
 * Sells one sample item, then queries the printer's state; a failed sale skips the query.
 */
#include "SampleSale.h"

#include "UnitDeclaracoesZavro.h"

namespace bench {

bool sellSampleItem(char (&statusText)[21]) {
    return ZAVRO_Fiscal_Vender_Item(u"78912341234", u"Produto XYZ", u"1000", 3, u"Cx", u"3500", 3, u"Ta",
                                    1) == 0 &&
           ZAVRO_Obter_Estado_Impressora(statusText) == 0;
}

}  // namespace bench
