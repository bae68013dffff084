// Parameterised cases carry a readable Name: ZQ_PRINTS_CASE_NAME(TCase) makes GoogleTest print it in
// place of the case's bytes, and TZQCaseName names each instantiated test after it.
//
//     struct TMoveCase { const char* Name; int From, To; };
//     ZQ_PRINTS_CASE_NAME(TMoveCase)
//     INSTANTIATE_TEST_SUITE_P(List, ListMoves, ::testing::ValuesIn(Cases), TZQCaseName());
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>

// Declared beside the case type (in its namespace), so that GoogleTest's printer finds it.
#define ZQ_PRINTS_CASE_NAME(CaseType)                                                                        \
    [[maybe_unused]] inline void PrintTo(const CaseType& Case, std::ostream* Out)                            \
    {                                                                                                        \
        *Out << Case.Name;                                                                                   \
    }

struct TZQCaseName
{
    template <typename P> std::string operator()(const ::testing::TestParamInfo<P>& Info) const
    {
        return Identifier(Info.param);
    }

private:
    // A test name may hold letters, digits and underscores only: "Ctrl+Page Up" -> "Ctrl_Page_Up".
    static std::string Clean(const std::string& Text)
    {
        std::string name;
        for (char c : Text)
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name.empty() ? "Unnamed" : name;
    }
    template <typename P> static std::string Identifier(const P& Param) { return Clean(Param.Name); }
    template <typename... P> static std::string Identifier(const std::tuple<P...>& Params)
    {
        std::string name;
        std::apply([&](const auto&... Each) { ((name += (name.empty() ? "" : "_") + Part(Each)), ...); },
                   Params);
        return name;
    }
    template <typename P> static std::string Part(const P& Param)
    {
        if constexpr (std::is_same_v<P, bool>)
            return Param ? "true" : "false";
        else
            return Identifier(Param);
    }
};
