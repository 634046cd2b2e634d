#pragma once
// The save record's layout is written once, as a function template over one of these two: the
// same steps write the record (RecordOut) and read it back (RecordIn), so a field cannot be
// written in one order and read in another.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveRecordTokens.h"
#include "engine/util/Decimal.h"

namespace gs {

class RecordOut {
  public:
    void Int(int value) { tokens_.Int(value); }
    void Dec(const Decimal& value) { tokens_.Dec(value); }
    void Float(float value) { tokens_.Float(value); }
    // A level kept as a whole number: its whole part.
    void WholeNumber(const Decimal& value) { tokens_.Dec(Decimal::Truncate(value)); }
    // 0 while the start gift waits, 2 once it was taken.
    void FirstRunFlag(bool isFirstRun) { tokens_.Int(isFirstRun ? 0 : kFirstRunDone); }
    // A token kept for later use: 0.
    void Reserved() { tokens_.Int(0); }
    // Reserved tokens that close the record; readers never ask for them.
    void ReservedTail(int count) {
        for (int i = 0; i < count; ++i) tokens_.Int(0);
    }
    // How many entries follow: all `have` of them.
    size_t Count(size_t have, std::string_view) {
        tokens_.Int(static_cast<long long>(have));
        return have;
    }
    // How many entries of a list whose length the record sets follow: all of them.
    template <class T>
    size_t ListSize(std::vector<T>& list, std::string_view what) {
        return Count(list.size(), what);
    }
    // How many entries of a list sized by a data table follow: all `have` of them.
    size_t TableCount(size_t have, std::string_view what) { return Count(have, what); }
    // What a reader derives from the fields just read; nothing to do when writing.
    template <class Fn>
    void AfterRead(Fn&&) {}

    const std::string& Text() const { return tokens_.Text(); }

    static constexpr int kFirstRunDone = 2;

  private:
    SaveRecordWriter tokens_;
};

// Reads in the same steps; throws SaveRecordError, naming the token, for anything out of form.
class RecordIn {
  public:
    explicit RecordIn(SaveRecordReader& tokens) : tokens_(tokens) {}

    void Int(int& value) { value = tokens_.Int(); }
    void Dec(Decimal& value) { value = tokens_.Dec(); }
    void Float(float& value) { value = tokens_.Float(); }
    void WholeNumber(Decimal& value) { value = tokens_.Int(); }
    // Any token but "2" reads as a first run.
    void FirstRunFlag(bool& isFirstRun) {
        isFirstRun = tokens_.Token() != std::to_string(RecordOut::kFirstRunDone);
    }
    void Reserved() { tokens_.Int(); }
    void ReservedTail(int) {}
    // Entries the record lists, at most the `have` there is room for.
    size_t Count(size_t have, std::string_view what) {
        return static_cast<size_t>(tokens_.Count(static_cast<int>(have), what));
    }
    // Entries of a list sized by a data table: as many as the record lists (up to
    // kMaxTableEntries), even past the table, so a shortened table keeps what the record holds.
    size_t TableCount(size_t, std::string_view what) {
        return static_cast<size_t>(tokens_.Count(kMaxTableEntries, what));
    }
    // The list takes the record's length: at most one entry for each token after the count, so
    // a damaged count cannot ask for more memory than the record itself holds.
    template <class T>
    size_t ListSize(std::vector<T>& list, std::string_view what) {
        const int entriesAtMost = std::max(tokens_.TokensLeft() - 1, 0);
        list.assign(static_cast<size_t>(tokens_.Count(entriesAtMost, what)), T{});
        return list.size();
    }
    template <class Fn>
    void AfterRead(Fn&& derive) {
        derive();
    }

    static constexpr int kMaxTableEntries = 4096;

  private:
    SaveRecordReader& tokens_;
};

}  // namespace gs
