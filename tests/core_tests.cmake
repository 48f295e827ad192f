# The tests of the Qt-free core (numbers/ and calc/): built by the program's
# own build and by the cross-CPU build (tests/cross).
set(KLADOMER_CORE_TESTS numbers_test wide_test extended_x87_test foundation_test mortar_test
                        brickwork_test lumber_test strip_reinforcement_test blocks_test)
# Built a second time by the program's build against the core with the portable
# 128-bit arithmetic forced (KLADOMER_PORTABLE_WIDE), so that path is tested
# where the compiler has __int128 too.
set(KLADOMER_PORTABLE_WIDE_TESTS numbers_test extended_x87_test blocks_test)
# Qt-free rules kept in another room, compiled into their test so that the
# cross-CPU build runs it too (paths from the checkout's root).
set(KLADOMER_CORE_TEST_EXTRA_strip_reinforcement_test estimate/strip_reinforcement.cpp)
