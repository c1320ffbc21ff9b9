#pragma once

#include <string>
#include <vector>

#include "data/sheets/sheet.h"
#include "framework/singleton.h"
#include "platform/layout/template.h"

namespace roost {

/// Deals the rows of the task table out to the chapters, and knows each chapter's building.
class BuildingData : public SingletonComponent<BuildingData> {
 public:
  const Template& GetBuilding(int index) const;

  /// Replaces every chapter's tasks. A row that is incomplete or costs nothing is logged and left
  /// out, and one whose area does not exist is dropped.
  static void Distribute(const Sheet& rows);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// For development: fetches the table from its spreadsheet and keeps a copy.
  Sheet Download() const;

  std::string _docID;
  int _sheetID = 0;
  /// The path of the task table.
  std::string _data;
  std::vector<Template> _buildings;
};

}  // namespace roost
