// Wide: the unsigned 128-bit whole number of the extended real's arithmetic.
// The compiler's unsigned __int128 where there is one; two 64-bit halves on
// targets without it (32-bit ARM and x86), or everywhere when
// KLADOMER_PORTABLE_WIDE is defined, so that path is tested on x86-64 too.
// Both give the same numbers, so the extended real keeps its bits either way.
#pragma once

#if defined(__SIZEOF_INT128__) && !defined(KLADOMER_PORTABLE_WIDE)
#include "numbers/wide_native.h"

namespace kladomer {
using Wide = NativeWide;
}
#else
#include "numbers/wide_portable.h"

namespace kladomer {
using Wide = PortableWide;
}
#endif
