#pragma once
// A data file that the game cannot start with: an unreadable number or a duplicate text id.
#include <stdexcept>
#include <string>
#include <utility>

namespace gs {

// Where in a data file the fault is and what the cell holds.
struct DataErrorSite {
    std::string file;   // "DataBase/tower.csv"
    int record = 0;     // data record number, 1 = the first record after the header
    int line = 0;       // line in the file where the cell starts, 1-based
    int column = 0;     // 0-based column of the record
    std::string field;  // the column's field name
    std::string cell;   // the cell text as read
};

class DataError : public std::runtime_error {
  public:
    // `problem` says what is wrong with the cell ("is not a whole number").
    DataError(DataErrorSite site, const std::string& problem);

    const DataErrorSite& Site() const { return site_; }

  private:
    DataErrorSite site_;
};

}  // namespace gs
