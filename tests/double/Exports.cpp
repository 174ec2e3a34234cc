// The 148 library functions of the recording double, defined from the header's declarations
// (the list is generated at build time): each records its call and answers as the test scripted it.
#include "RecordingLibrary.h"
#include "UnitDeclaracoesZavro.h"

using recording::record;

// An empty argument list records the call alone.
#define ZAVRO_RECORD(...) record(__func__ __VA_OPT__(, ) __VA_ARGS__)
#define ZAVRO_FUNCTION(name, parameters, arguments) \
    int32_t name parameters {                       \
        return ZAVRO_RECORD arguments;              \
    }

extern "C" {

#include "DeclaredFunctions.inc"

}  // extern "C"

#undef ZAVRO_FUNCTION
#undef ZAVRO_RECORD
