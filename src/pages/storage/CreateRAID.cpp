/*
 * Lets the operator pick an array type and a set of free disks, then keeps the type and a bit mask
 * of the chosen disk positions for the caller and closes with 1. The disk list is copied at
 * construction and only read afterwards.
 */
#include "pages/storage/CreateRAID.h"

#include "ui_CreateRAID.h"

#include <QEvent>

namespace {

// Item data = the controller's type number.
const char *const kTypes[CZRRaidInfo::TypeCount] = {"RAID_0", "RAID_1", "RAID_10", "JBOD", "RAID_3", "RAID_5"};

} // namespace

CreateRAID::CreateRAID(const CZRRaidDisks &disks, QWidget *parent)
    : CustomFrame(parent), m_ui(std::make_unique<Ui::CreateRAID>()), m_disks(disks)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("K6763_CreateRAID"));
    // The item data is the loop index, so the chosen type is also the index into kTypes.
    for (int type = 0; type < CZRRaidInfo::TypeCount; ++type)
        m_ui->cb_raidType->addItem(QString::fromLatin1(kTypes[type]), type);
    InitUI();
}

CreateRAID::~CreateRAID() = default;

void CreateRAID::InitUI()
{
    // One button per disk position a mask can hold; only free disks can join an array.
    m_ui->widget_disks->setChannelCount(CZRRaidInfo::MaxDisks);
    for (int i = 0; i < CZRRaidInfo::MaxDisks; ++i) {
        const CZRRaidDisk *disk = m_disks.FindDisk(i);
        m_ui->widget_disks->setBtnVisible(i, disk != nullptr);
        m_ui->widget_disks->setBtnEnable(i, disk && disk->status == CZRRaidDisk::Free);
    }
    m_ui->label_tip->clear();
}

void CreateRAID::on_btn_ok_clicked()
{
    int mask = 0;
    int count = 0;
    for (int i : m_ui->widget_disks->checkedChannels()) {
        // The bounds keep the shift inside the mask, and a checked button that is disabled never
        // counts. For example, disks 0 and 2 give mask 5 and count 2.
        if (i >= 0 && i < CZRRaidInfo::MaxDisks && m_ui->widget_disks->getBtnEnable(i)) {
            mask |= 1 << i;
            ++count;
        }
    }
    const int type = m_ui->cb_raidType->currentData().toInt();
    if (mask == 0) {
        m_ui->label_tip->setText(tr("K9020_SelectRaidDisks"));
        return;
    }
    if (!CZRRaidInfo::DiskCountFits(type, count)) {
        m_ui->label_tip->setText(tr("K9021_RaidDiskCount"));
        return;
    }
    m_type = type;
    m_mask = mask;
    done(1);
}

void CreateRAID::on_btn_canncel_clicked()
{
    reject();
}

void CreateRAID::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title is set again because retranslateUi rewrites the form's texts.
        m_ui->retranslateUi(this);
        setWindowTitle(tr("K6763_CreateRAID"));
    }
    CustomFrame::changeEvent(event);
}
