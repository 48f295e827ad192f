# The tests of the Qt-free core (numbers/ and calc/): built by the program's
# own build and by the cross-CPU build (tests/cross).
set(KLADOMER_CORE_TESTS numbers_test extended_x87_test foundation_test mortar_test brickwork_test
                        lumber_test)
