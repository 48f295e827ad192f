# The tests of the Qt-free core (numbers/ and calc/): built by the program's
# own build and by the cross-CPU build (tests/cross). Each is named by its
# source under tests/, without ".cpp"; the executable takes the file's name.
set(KLADOMER_CORE_TESTS numbers/numbers_test numbers/wide_test numbers/extended_x87_test
                        calc/foundation_test calc/mortar_test calc/brickwork_test calc/lumber_test
                        estimate/strip_reinforcement_test calc/blocks_test)
# Built a second time by the program's build against the core with the portable
# 128-bit arithmetic forced (KLADOMER_PORTABLE_WIDE), so that path is tested
# where the compiler has __int128 too.
set(KLADOMER_PORTABLE_WIDE_TESTS numbers/numbers_test numbers/extended_x87_test calc/blocks_test)
# Qt-free rules kept in another room, compiled into their test so that the
# cross-CPU build runs it too (paths from the checkout's root; the variable is
# named after the executable).
set(KLADOMER_CORE_TEST_EXTRA_strip_reinforcement_test estimate/strip_reinforcement.cpp)
