#include "platform/ui/WindowMap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// How much of a text box the map carries: enough for a results text or a printed listing, whose
// figures a journey compares with a printout.
constexpr int kTextShown = 20000;

QString Clean(QString text) {
    text.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    return text;
}

class MapWriter {
public:
    explicit MapWriter(QString path) : path_(std::move(path)) {}

    void Write() {
        out_.clear();
        out_ += QStringLiteral("map\t%1\n").arg(++sequence_);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            QStringList flags;
            if (top->isModal()) flags << "modal";
            if (top == QApplication::activeWindow()) flags << "active";
            if (qobject_cast<QMenu*>(top)) flags << "popup";
            Line("window", top->windowTitle(), top, top->rect(), flags);
            if (auto* menu = qobject_cast<QMenu*>(top)) Menu(menu);
            Walk(top, top);
        }
        QFile file(path_ + ".part");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        file.write(out_.toUtf8());
        file.close();
        // A rename, so that a reader never sees half a map.
        std::rename((path_ + ".part").toLocal8Bit().constData(), path_.toLocal8Bit().constData());
    }

private:
    void Line(const char* kind, const QString& text, const QWidget* w, const QRect& local, QStringList flags) {
        const QPoint g = w->mapToGlobal(local.topLeft());
        if (!w->isEnabled()) flags << "disabled";
        out_ += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\n")
                    .arg(QLatin1String(kind), Clean(text))
                    .arg(g.x())
                    .arg(g.y())
                    .arg(local.width())
                    .arg(local.height())
                    .arg(flags.join(' '));
    }

    // Only what a person can see: a rectangle inside the widget's visible part.
    static bool Shown(const QWidget* w, const QRect& r) { return !w->visibleRegion().intersected(r).isEmpty(); }

    void Walk(QWidget* parent, QWidget* top) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible()) continue;
            Describe(w);
            Walk(w, top);
        }
    }

    void Describe(QWidget* w) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            Line("child", sub->windowTitle(), w, w->rect(), {});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QStringList flags;
            if (b->isCheckable() && b->isChecked()) flags << "checked";
            QString text = b->text();
            if (text.isEmpty()) text = b->toolTip();
            if (!qobject_cast<QTabBar*>(w->parentWidget())) Line("button", text, w, w->rect(), flags);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            Line("label", l->text(), w, w->rect(), {});
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QComboBox*>(w->parentWidget())) Line("edit", e->text(), w, w->rect(), {});
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            Line("combo", c->currentText(), w, w->rect(), {});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            Line("group", g->title(), w, w->rect(), {});
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            Line("text", t->toPlainText().left(kTextShown), w, w->rect(), {});
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            Line("text", t->toPlainText().left(kTextShown), w, w->rect(), {});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                QStringList flags;
                if (i == bar->currentIndex()) flags << "current";
                if (!bar->isTabEnabled(i)) flags << "disabled";
                if (Shown(w, bar->tabRect(i))) Line("tab", bar->tabText(i), w, bar->tabRect(i), flags);
            }
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : menuBar->actions())
                if (a->isVisible() && !a->isSeparator())
                    Line("menu", a->text(), w, menuBar->actionGeometry(a), a->isEnabled() ? QStringList{} : QStringList{"disabled"});
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            Menu(menu);
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const QRect r = tree->visualItemRect(*it);
                if (r.isEmpty() || !Shown(tree->viewport(), r)) continue;
                QStringList flags;
                if ((*it)->isSelected()) flags << "current";
                Line("node", (*it)->text(0), tree->viewport(), r, flags);
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            Table(table);
        } else if (auto* view = qobject_cast<QTreeView*>(w)) {
            Rows(view);
        } else if (auto* view = qobject_cast<QListView*>(w)) {
            // A list box, or the open list of a combo box.
            if (QAbstractItemModel* model = view->model())
                for (int i = 0; i < model->rowCount(view->rootIndex()); ++i) {
                    const QModelIndex index = model->index(i, view->modelColumn(), view->rootIndex());
                    const QRect r = view->visualRect(index);
                    if (r.isEmpty() || !Shown(view->viewport(), r)) continue;
                    Line("item", model->data(index).toString(), view->viewport(), r,
                         view->currentIndex() == index ? QStringList{"current"} : QStringList{});
                }
        }
    }

    void Menu(QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (!a->isVisible()) continue;
            const QRect r = menu->actionGeometry(a);
            QStringList flags;
            if (a->isSeparator()) flags << "separator";
            if (!a->isEnabled() && menu->isEnabled()) flags << "disabled";
            if (a->isChecked()) flags << "checked";
            Line("menuitem", a->text(), menu, r, flags);
        }
    }

    void Table(QTableWidget* table) {
        QWidget* vp = table->viewport();
        for (int c = 0; c < table->columnCount(); ++c) {
            const int x = table->horizontalHeader()->sectionViewportPosition(c);
            const QRect r(x, 0, table->horizontalHeader()->sectionSize(c), table->horizontalHeader()->height());
            if (table->horizontalHeader()->isVisible() && Shown(table->horizontalHeader(), r)) {
                QTableWidgetItem* h = table->horizontalHeaderItem(c);
                Line("head", h ? h->text() : QString(), table->horizontalHeader(), r, {QStringLiteral("col=%1").arg(c)});
            }
        }
        for (int row = 0; row < table->rowCount(); ++row)
            for (int c = 0; c < table->columnCount(); ++c) {
                const QRect r = table->visualRect(table->model()->index(row, c));
                if (r.isEmpty() || !Shown(vp, r)) continue;
                QTableWidgetItem* item = table->item(row, c);
                QStringList flags{QStringLiteral("row=%1").arg(row), QStringLiteral("col=%1").arg(c)};
                if (table->currentRow() == row && table->currentColumn() == c) flags << "current";
                Line("cell", item ? item->text() : QString(), vp, r, flags);
            }
    }

    // A list of rows and columns on a model of its own (the file list of Qt's file dialog): its
    // visible cells, top level only.
    void Rows(QTreeView* view) {
        QAbstractItemModel* model = view->model();
        if (!model) return;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int c = 0; c < model->columnCount(root); ++c) {
                if (view->isColumnHidden(c)) continue;
                const QModelIndex index = model->index(row, c, root);
                const QRect r = view->visualRect(index);
                if (r.isEmpty() || !Shown(view->viewport(), r)) continue;
                Line("cell", model->data(index).toString(), view->viewport(), r,
                     {QStringLiteral("row=%1").arg(row), QStringLiteral("col=%1").arg(c)});
            }
    }

    QString path_;
    QString out_;
    qint64 sequence_ = 0;
};

}  // namespace

void StartWindowMap() {
    const char* path = std::getenv("SUITE_WINDOW_MAP");
    if (!path || !*path || !QApplication::instance()) return;
    static MapWriter* writer = nullptr;
    if (writer) return;
    writer = new MapWriter(QString::fromLocal8Bit(path));
    // A program this one starts (the report program) writes its windows beside, not over, ours.
    qputenv("SUITE_WINDOW_MAP", QByteArray(path) + ".child");
    auto* timer = new QTimer(QApplication::instance());
    QObject::connect(timer, &QTimer::timeout, timer, [] { writer->Write(); });
    timer->start(50);
}

}  // namespace platform
