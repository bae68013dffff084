list(APPEND ZQ_SOURCES ZQCustomRichedit.cpp ZQRichedit.cpp)
