#pragma once

#include "Driver.h"
#include "TestCloud.h"

#include "App.h"
#include "model/Category.h"

/// A driver on an inspector's device: on line with a local cloud, and signed in. Its short cuts go past the
/// screens that a test is not about.
class Workday : public Driver {
public:
    enum class Setup { SignedIn, Partner, NewDevice };

    explicit Workday(Setup setup = Setup::SignedIn);
    ~Workday();

    // These three start the application if it does not run yet. They open no screen.

    /// Opens the finished sample inspection, "Example.inspx".
    void openExample();
    /// Builds an unanswered inspection from "House.tmx" and saves it as "Test.inspx".
    void openNew();
    /// Opens an inspection of the storage directory with its library.
    void openFile(const QString &name);

    /// Of the open inspection. A name or prompt that is not there ends the test program.
    std::shared_ptr<Category> category(const QString &name) const;
    std::shared_ptr<CategoryLine> line(const QString &categoryName, const QString &prompt) const;
    void selectCategory(const QString &name) const { category(name)->select(); }
    /// Opens the line's editor over the screen in front.
    void editLine(const QString &categoryName, const QString &prompt);

    // What the open inspection's file holds at this moment, read through the model.

    XmlElement savedDocument() const;
    std::shared_ptr<Category> savedCategory(const QString &name) const;
    std::shared_ptr<CategoryLine> savedLine(const QString &categoryName, const QString &prompt) const;

    TestCloud cloud;
};
