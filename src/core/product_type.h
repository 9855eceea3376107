#pragma once

// Whether the product is of the Acrobat type ("PRODUCT TYPE" has the Acrobat
// bit), which coordinates Acrobat through "VELACRO.API" as Reader does.
[[nodiscard]] bool IsAcrobatProductType();
