/*
 * Turns a shot type number into a new shot object through a table with one row for each type.
 * CreateShot finds the row by position, works out the further constructor argument from the row's
 * shape and calls the row's maker. SpawnShot then puts the result in its ring slot and sets the
 * owner, so neither is in place while the constructor runs. Rows must therefore stay in type order
 * without gaps, and a type without a class still needs its row.
 */
#include "world/shot_factory.h"

// The headers of the shot classes.
#include "shots/bubble_torch_signal_shots.h"
#include "shots/cosmo_laser.h"
#include "shots/father_shots.h"
#include "shots/final_boss_shots.h"
#include "shots/gun_shots.h"
#include "shots/little_breath_shots.h"
#include "shots/piko_head_shot.h"
#include "shots/rune_saber_shot.h"
#include "shots/snow_shots.h"
#include "shots/thrown_shots.h"
#include "shots/tower_sister_shots.h"
#include "shots/trap_shots.h"

namespace {
// The shape in a row must fit the class's constructor. A mismatch still compiles, but Make then
// returns null and the type creates nothing.
constexpr ShotExtra PLAIN = SHOT_ARGS_PLAIN;
constexpr ShotExtra EXTRA = SHOT_ARGS_EXTRA;
constexpr ShotExtra BEAM_FLAG = SHOT_ARGS_BEAM_FLAG;
} // namespace

// clang-format off
ShotFactoryRow g_shotFactory[SHOT_FACTORY_ROWS] = {
    // type                 class                                further argument
    {SHOT_BONE,             Make<BoneShot>,                      PLAIN},
    {SHOT_ENERGY_BALL,      Make<EnergyBallShot>,                PLAIN},
    {SHOT_BUSTER_GATLING,   Make<BusterGatlingShot>,             PLAIN},
    {SHOT_STONE,            Make<StoneShot>,                     PLAIN},
    {SHOT_STONE_SHARD,      Make<StoneShardShot>,                PLAIN},
    {SHOT_BOOMERANG,        Make<BoomerangShot>,                 EXTRA},
    {SHOT_FIRE_TRAP,        Make<FireTrapShot>,                  PLAIN},
    {SHOT_PIKO_HEAD,        Make<PikoHeadShot>,                  PLAIN},
    {9,                     nullptr /* no class */,              PLAIN},
    {SHOT_CREEPING_FIRE,    Make<CreepingFireShot>,              PLAIN},
    {SHOT_RUNE_SABER,       Make<RuneSaberShot>,                 EXTRA},
    {SHOT_FIREBALL,         Make<FireballShot>,                  PLAIN},
    {SHOT_BUBBLE,           Make<BubbleShot>,                    PLAIN},
    {SHOT_GROUND_SHOCK,     Make<GroundShockShot>,               PLAIN},
    {SHOT_TORCH_FIRE,       Make<TorchFireShot>,                 PLAIN},
    {SHOT_SNOW_CRYSTAL,     Make<SnowCrystalShot>,               PLAIN},
    {SHOT_SNOW_CLOUD,       Make<SnowCloudShot>,                 EXTRA},
    {SHOT_STRANGE_SIGNAL,   Make<StrangeSignalShot>,             PLAIN},
    {SHOT_COSMO_LASER,      Make<CosmoLaserShot>,                PLAIN},
    {SHOT_CANNON_SHELL,     Make<CannonShellShot>,               PLAIN},
    {SHOT_PETIT_BREATH,     Make<PetitBreathShot>,               PLAIN},
    {SHOT_PETIT_TORNADO,    Make<PetitTornadoShot>,              EXTRA},
    {SHOT_PETIT_FREEZE,     Make<PetitFreezeShot>,               PLAIN},
    {SHOT_BULLET,           Make<BulletShot>,                    PLAIN},
    {SHOT_BUSTER_CHARGE,    Make<BusterChargeShot>,              EXTRA},
    {SHOT_ICE_SHARD,        Make<IceShardShot>,                  PLAIN},
    {SHOT_TOWER_SIGNAL,     Make<TowerSignalShot>,               PLAIN},
    {SHOT_TOWER_ORB,        Make<TowerOrbShot>,                  PLAIN},
    {SHOT_ROLLING_BOMB,     Make<RollingBombShot>,               PLAIN},
    {SHOT_BIG_TORNADO,      Make<BigTornadoShot>,                EXTRA},
    {SHOT_CANNON_FLAME,     Make<CannonFlameShot>,               PLAIN},
    {SHOT_SUMMON_ORB,       Make<SummonOrbShot>,                 EXTRA},
    {SHOT_BEAM_PILLAR,      Make<BeamPillarShot>,                BEAM_FLAG},
    {SHOT_PAPA_ORB,         Make<PapaOrbShot>,                   PLAIN},
    {SHOT_SPEAR,            Make<SpearShot>,                     PLAIN},
    {SHOT_FEAR_FLAME,       Make<FearFlameShot>,                 PLAIN},
    {SHOT_FEAR_WIND_FLAME,  Make<FearWindFlameShot>,             PLAIN},
    {SHOT_FEAR_FIREBALL,    Make<FearFireballShot>,              PLAIN},
    {SHOT_SPARK,            Make<SparkShot>,                     PLAIN},
};
// clang-format on

Shot* CreateShot(i32 ringSlot, i32 type, i32 x, i32 y, f64 vx, f64 vy, i32 extra) {
    // Guards the table index. The last type and the row count are separate constants, both 39, and
    // must grow together.
    if (type < 1 || type > SHOT_TYPE_LAST) return nullptr;
    // Type 1 is row 0 and type 39 is row 38; the type written in the row is not checked.
    const ShotFactoryRow& row = g_shotFactory[type - 1];
    if (!row.make) return nullptr;
    // Stays 0 for a plain row, where Make passes no further argument.
    i32 further = 0;
    if (row.shape == SHOT_ARGS_EXTRA) further = extra;
    // The flag inverts extra: 0 becomes 1, while 5 becomes 0.
    if (row.shape == SHOT_ARGS_BEAM_FLAG) further = extra == 0 ? 1 : 0;
    // The values fill ShotArgs by position, so their order must match its fields. The shape goes
    // along because Make chooses between the six and seven argument constructors by it. The result
    // can also be null when memory runs out; SpawnShot has emptied the slot by then and leaves it
    // empty.
    return row.make({ringSlot, ShotType(type), x, y, vx, vy, further, row.shape});
}
